#pragma once
// The base of the declaration printouts: a tax form is a fixed drawing of the official paper
// form kept in the program's resources (a body and its style classes), with a placeholder
// such as "#20#" wherever the taxpayer's data go. The subclass picks the two resources and
// the title and lists a value for every placeholder; Make fills the body and writes the
// document on a portrait page without margins.
#include "foundation/currency.h"
#include "printing/markup/folioviewerscriptbase.h"

#include <QString>

class TDateProperty;

#include <vector>

// One placeholder, markers included ("#20#", "#1.10#"), and the text that replaces it.
struct TDeclarationValue {
    QString Placeholder;
    QString Value;
};

class TDeclarationScript : public TFolioviewerScriptBase {
public:
    TDeclarationScript();
    ~TDeclarationScript() override;

    // A subclass sets the two resource ids and the title, then calls this. Values are escaped
    // for the markup and put in in one pass over the body: only the placeholders that stand
    // in the body are replaced, never text that a value brought in, so a taxpayer's name or a
    // tax office that happens to hold "#20#" prints as stored instead of with an amount in it.
    // An exception while the values are computed or put in leaves the header lines alone in
    // `output`.
    void Make(QStringList& output) override;
    // Appends a value for every placeholder of the form, in the form's order.
    virtual void FillValues() = 0;

    const std::vector<TDeclarationValue>& Values() const { return FValues; }
    quint32 BodyResourceId() const { return FBodyResourceId; }
    quint32 StyleResourceId() const { return FStyleResourceId; }

    // The value formats of the form's boxes. `name` is the placeholder's name without the
    // markers ("20"); a box of several cells or choices gets "name.1", "name.2", ...
    void AddValue(const QString& placeholder, const QString& value);
    void AddText(const QString& name, const QString& text);
    // The k-th character in cell k, nothing in the cells past the text's end.
    void AddCharBoxes(const QString& name, const QString& text, int cells);
    // Only the ASCII letters and digits, ten cells.
    void AddNip(const QString& name, const QString& nip);
    void AddMonth(const QString& name, unsigned month);
    void AddQuarter(const QString& name, unsigned quarter);
    void AddYear(const QString& name, unsigned year);
    // Whole zloty, half away from zero, the locale's thousands separator; zero prints "0".
    void AddAmount(const QString& name, Currency amount);
    void AddCheckMark(const QString& name, bool checked);
    // "X" in choice 1 when true, in choice 2 when false.
    void AddYesNo(const QString& name, bool value);
    // Day, month and year in eight cells. The empty date fills them as any other date: it is
    // day 0, printed 30121899.
    void AddDate(const QString& name, const TDateProperty& date);
    // Two cells, filled only when the attachments are declared: 3 gives "" and "3".
    void AddAttachmentCount(const QString& name, unsigned count, bool attached);

protected:
    quint32 FBodyResourceId = 0;
    quint32 FStyleResourceId = 0;
    std::vector<TDeclarationValue> FValues;
};
