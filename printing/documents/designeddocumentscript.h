#pragma once
// The base of every printout whose body is composed in code: a page markup script with a page
// layout (font and margins) that the printout takes from the settings and copies into its page
// metrics before it writes its document. Each printout's Make clears the list, applies the
// layout and the metrics in its own order, sets the title and its style classes, then writes
// the head, the body and the footer.
#include "printing/markup/folioviewerscriptbase.h"

#include <memory>

class TMySettings;
class TPageLayoutParams;

class TDesignedDocumentScript : public TFolioviewerScriptBase {
public:
    TDesignedDocumentScript();
    ~TDesignedDocumentScript() override;

    // Copies the layout's font size, font name (to the ANSI code page) and four margins into
    // the page metrics. The page size, interline, font style and colour, title and the derived
    // sizes stay: applied before SetMetrics the derived sizes follow the layout's font size,
    // applied after it they keep those of the font size before.
    virtual void ApplyPageLayout();
    // Takes this printout's layout from the settings.
    virtual void LoadPageLayout(const TMySettings& settings) = 0;

    TPageLayoutParams& PageLayout() { return *FPageLayout; }
    const TPageLayoutParams& PageLayout() const { return *FPageLayout; }

protected:
    // Empties the caller's list and makes it the document being written.
    void BeginOutput(QStringList& output);
    // The heading class of the receipts and cards: the big font size, bold, a line below.
    QByteArray H1StyleClass() const;
    // The class of a label row's value cell.
    static QByteArray RightCellStyleClass();
    // A row of a two-column label table; both texts are markup already (escaped or formatted).
    static QByteArray LabelRow(const QByteArray& label, const QByteArray& value);

    // Created with the layout defaults ("Arial", 10 pt, 15 mm margins).
    std::unique_ptr<TPageLayoutParams> FPageLayout;
};
