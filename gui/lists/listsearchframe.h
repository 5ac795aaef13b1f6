#pragma once
// The search panel under a list: a choice of the list's text columns, the phrase and two
// buttons, find from the top and find the next match. Attached to a result grid, which feeds
// it the columns at every load and resets it when the rows change or the selection empties.
#include "datacore/largeset.h"
#include "platform/vcl/form.h"

#include <QByteArray>

#include <cstdint>
#include <vector>

class TListSearch;
class TSelectResult;

namespace Vcl {
class TComboBox;
class TEdit;
class TLabel;
class TSpeedButton;
} // namespace Vcl

class TListSearchFrame : public Vcl::TFrame {
    VCL_CLASS(TListSearchFrame)
public:
    struct TColumn {
        int32_t Id = 0;
        QByteArray Caption; // in the ANSI code page
    };

    explicit TListSearchFrame(Vcl::TComponent* owner = nullptr, QWidget* parent = nullptr);

    Vcl::TLabel* LColumn;
    Vcl::TLabel* LPhrase;
    Vcl::TComboBox* CBColumn;
    Vcl::TEdit* EPhrase;
    Vcl::TSpeedButton* BFind;
    Vcl::TSpeedButton* BNext;

    std::vector<TColumn> SearchColumns;
    TListSearch* Search = nullptr; // the attached grid's, not owned
    bool LastFound = false;

    // The phrase in the ANSI code page.
    virtual QByteArray GetPhrase();
    // The chosen column's number; 0 when none is chosen.
    virtual int GetSearchColumn();
    virtual void UpdateButtons();
    virtual void SearchFirst();
    virtual void SearchNext();
    virtual void AddColumn(int32_t id, const QByteArray& caption);
    virtual bool HasColumn(int32_t id);
    virtual void ResetSearch();
    // Offers the Text and Varchar columns of the result that are not excluded.
    virtual void LoadColumns(TSelectResult* result, TColsRange excluded);

    void BFindClick();
    void BNextClick();
    // `key` is the platform's virtual-key code (Vcl::VirtualKeyCode): Enter runs the find.
    void EPhraseKeyDown(int key);

    // The texts of the panel's own section.
    void ApplyTexts();

    // 548 x 52 as designed; narrower down to a short phrase field, never lower than its
    // labels over the fields and buttons.
    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
};
