// A document of the e-Deklaracje elementary types written through the runtime's own element
// writer (the road every binding without rows of its own takes): 20,000 rows of eight values and
// an attribute, written as lines and made into file bytes. Only the writing is timed; the
// checksum of the bytes tells two builds of the runtime apart if their output differs.
#include "xml/edeklaracje/edelem_v4_0e.h"
#include "xml/xsdattribute.h"
#include "xml/xsddocument.h"
#include "xml/xsdelementslist.h"
#include "xml/xsdstructure.h"
#include "xml/xsdvalue.h"
#include "xml/xsdvaluefactory.h"

#include <benchmark/benchmark.h>

namespace {

class TXsdBenchStructure : public TXsdStructure {
public:
    TXsdValueFactory* CreateValueFactory() override
    {
        auto* root = new TXsdValueFactory;
        root->AddFactory(new eDElem_v4_0E::TeDElemValueFactory);
        return root;
    }
    TXsdDocument* CreateDocument() override
    {
        auto* document = new TXsdDocument(QStringLiteral("Deklaracja"), this);
        document->FRootAttributes
            << QStringLiteral("xmlns=\"http://crd.gov.pl/wzor/2019/01/01/1/\"")
            << QStringLiteral("xmlns:etd=\"http://crd.gov.pl/xml/schematy/dziedzinowe/mf/2018/08/24/eD/"
                              "DefinicjeTypy/\"");
        return document;
    }
};

void XsdBenchLeaf(TXsdAtom* parent, const char* name, int typeCode, const QString& text)
{
    (new TXsdElement(parent, QString::fromLatin1(name), typeCode))->FSimpleValue->SetText(text);
}

quint32 XsdBenchChecksum(const QByteArray& bytes)
{
    quint32 hash = 2166136261u;
    for (const char byte : bytes)
        hash = (hash ^ quint8(byte)) * 16777619u;
    return hash;
}

void BM_XsdEDeklaracjeDocument20k(benchmark::State& state)
{
    TXsdBenchStructure binding;
    TXsdDocument* document = binding.Build();
    auto* rows = new TXsdElementsList(document, QStringLiteral("Wiersz"));
    rows->FNoWrapper = true;
    for (int i = 0; i < 20000; ++i) {
        auto* row = new TXsdElement(rows, rows->FName, 0);
        row->AddAttribute(QStringLiteral("typ"), 129)->FSimpleValue->SetText(QStringLiteral("G"));
        XsdBenchLeaf(row, "Lp", 133, QString::number(i + 1));
        XsdBenchLeaf(row, "NIP", 145, QStringLiteral("5261040828"));
        XsdBenchLeaf(row, "Nazwa", 129, QStringLiteral("Hurtownia \"Łódź\" & Syn %1").arg(i % 997));
        XsdBenchLeaf(row, "Ulica", 156, QStringLiteral("Piotrkowska <róg> %1").arg(i % 300));
        XsdBenchLeaf(row, "Kraj", 160, QStringLiteral("PL"));
        XsdBenchLeaf(row, "Data", 139, QStringLiteral("2019-06-%1").arg(1 + i % 28, 2, 10, QLatin1Char('0')));
        XsdBenchLeaf(row, "Kwota", 134, QStringLiteral("%1.%2").arg(1000 + i).arg(i % 100, 2, 10, QLatin1Char('0')));
        XsdBenchLeaf(row, "Procent", 131, QStringLiteral("23"));
    }
    qint64 bytes = 0;
    quint32 checksum = 0;
    for (auto _ : state) {
        const QByteArray file = document->FileBytes();
        bytes = file.size();
        state.PauseTiming();
        checksum = XsdBenchChecksum(file);
        state.ResumeTiming();
    }
    state.counters["file_MB"] = double(bytes) / 1e6;
    state.counters["file_fnv1a"] = double(checksum);
}
BENCHMARK(BM_XsdEDeklaracjeDocument20k)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
