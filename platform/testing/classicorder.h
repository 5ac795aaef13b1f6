#pragma once
// Texts in the order of the classic comparison of the Polish locale, for the tests of every
// list and combo box that sorts by it: a hyphen weighs only between texts otherwise equal
// ("cool" before "co-op", "FV10" before "FV-2", "Nowakowski" before "Nowak-Zieliński"), the
// blank and every other symbol before digits and letters ("(brak)" first, "Nowak Anna" before
// "Nowakowski"), digits as characters ("FV10" before "FV-2"), and the Polish alphabet ("Łódź"
// after "Lublin", "żurek" after "Zabrze"). No two differ only in letter case, so the order is
// the same with letter case ignored or not.
#include <QStringList>

namespace Testing {

// As a user might have entered them.
inline QStringList ClassicOrderEntered()
{
    return {QStringLiteral("Nowak-Zieliński"), QStringLiteral("FV10"),       QStringLiteral("żurek"),
            QStringLiteral("cool"),            QStringLiteral("Nowak Anna"), QStringLiteral("Łódź"),
            QStringLiteral("co-op"),           QStringLiteral("(brak)"),     QStringLiteral("Nowakowski"),
            QStringLiteral("FV-2"),            QStringLiteral("Zabrze"),     QStringLiteral("Lublin"),
            QStringLiteral("FV1")};
}

// In the classic order.
inline QStringList ClassicOrderSorted()
{
    return {QStringLiteral("(brak)"),     QStringLiteral("cool"),       QStringLiteral("co-op"),
            QStringLiteral("FV1"),        QStringLiteral("FV10"),       QStringLiteral("FV-2"),
            QStringLiteral("Lublin"),     QStringLiteral("Łódź"),       QStringLiteral("Nowak Anna"),
            QStringLiteral("Nowakowski"), QStringLiteral("Nowak-Zieliński"), QStringLiteral("Zabrze"),
            QStringLiteral("żurek")};
}

} // namespace Testing
