#pragma once
// A settings object of any kind loaded from arbitrary bytes: what it then saves loads into a
// new object of its kind, which saves the same again.
#include <QByteArray>

#include <cstdlib>

template <class TSettings>
void FuzzSettingsRoundTrip(const QByteArray& bytes, bool includeHeader)
{
    TSettings settings;
    settings.SetIncludeHeader(includeHeader);
    settings.LoadFromStream(bytes);
    QByteArray first;
    settings.SaveToStream(first);
    TSettings again;
    again.SetIncludeHeader(includeHeader);
    again.LoadFromStream(first);
    QByteArray second;
    again.SaveToStream(second);
    if (second != first)
        std::abort();
}
