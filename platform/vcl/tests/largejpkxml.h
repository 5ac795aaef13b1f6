#pragma once
// A JPK-like file of 100,000 sales rows (1,100,003 lines, CR LF), the size at which the XML
// view must still open a file as its tree; for its test and its benchmark.
#include <QByteArray>

namespace Vcltest {

inline QByteArray HundredThousandRowJpk()
{
    QByteArray bytes = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\r\n<JPK xmlns=\"http://jpk\">\r\n";
    for (int i = 0; i < 100000; ++i)
        bytes += "<SprzedazWiersz>\r\n<LpSprzedazy>" + QByteArray::number(i + 1) +
                 "</LpSprzedazy>\r\n<NrKontrahenta>5261040828</NrKontrahenta>\r\n"
                 "<NazwaKontrahenta>Hurtownia &quot;Żółw&quot; &amp; Syn</NazwaKontrahenta>\r\n"
                 "<AdresKontrahenta>ul. Piotrkowska 1 90-001 Łódź</AdresKontrahenta>\r\n"
                 "<DowodSprzedazy>FV/" + QByteArray::number(i + 1) + "/2019</DowodSprzedazy>\r\n"
                 "<DataWystawienia>2019-06-01</DataWystawienia>\r\n<K_10>0.00</K_10>\r\n<K_19>" +
                 QByteArray::number(1000 + i) + ".00</K_19>\r\n<K_20>230.00</K_20>\r\n</SprzedazWiersz>\r\n";
    bytes += "</JPK>\r\n";
    return bytes;
}

} // namespace Vcltest
