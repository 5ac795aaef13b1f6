#include "calculators/feecalc/tablecellframe.h"

#include "calculators/shell/calcfonts.h"
#include "foundation/strutils.h"
#include "platform/vcl/memo.h"
#include "platform/vcl/panel.h"

#include <QGridLayout>
#include <QKeyEvent>
#include <QMenu>
#include <QMouseEvent>
#include <QRegularExpression>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextOption>

VCL_DEFINE_CLASS(TTableCellFrm, Vcl::TFrame::StaticClass())

TTableCellFrm* TableCellFrm = nullptr;

TTableCellFrm::TTableCellFrm(Vcl::TComponent* owner, QWidget* parent)
    : Vcl::TFrame(owner, parent)
{
    setFocusPolicy(Qt::TabFocus);
    OnEnter = [this](Vcl::TComponent*) { FrameEnter(); };
    Panel = new Vcl::TPanel(this, this);
    Panel->SetName(QStringLiteral("Panel"));
    Panel->SetBevelOuter(Vcl::TPanel::bvLowered);
    Panel->setAutoFillBackground(true);
    QPalette panelColours = Panel->palette();
    panelColours.setColor(QPalette::Window, panelColours.color(QPalette::Base));
    Panel->setPalette(panelColours);
    Panel->installEventFilter(this);

    Memo = new Vcl::TMemo(this, this);
    Memo->SetName(QStringLiteral("Memo"));
    Memo->setLineWrapMode(QPlainTextEdit::NoWrap);
    Memo->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    Memo->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    Memo->setFrameShape(QFrame::NoFrame);
    Memo->document()->setDocumentMargin(1);
    Calcshell::SetCalcTextColour(Memo, Vcl::clNavy);
    QPalette memoColours = Memo->palette();
    memoColours.setColor(QPalette::Base, QColor(216, 228, 248));
    Memo->setPalette(memoColours);
    Memo->hide();
    Memo->installEventFilter(this);
    // Leaving the edit for another control of the window keeps its text. The edit's own menu, a
    // message box or another window taking the focus for a while leave it open, so that a
    // paste from the menu lands in the cell and typing can go on afterwards.
    Memo->OnExit = [this](Vcl::TComponent*) {
        if (Editing())
            EndEdit();
    };
    connect(Memo, &QPlainTextEdit::textChanged, this, [this] { MemoChange(); });
    // Both fill the frame, one over the other.
    auto* fill = new QGridLayout(this);
    fill->setContentsMargins(0, 0, 0, 0);
    fill->addWidget(Panel, 0, 0);
    fill->addWidget(Memo, 0, 0);
    SetAlignment(Qt::AlignHCenter);
    SetValue(QString());
}

void TTableCellFrm::SetValue(const QString& value)
{
    Panel->SetCaption(value);
    Memo->setPlainText(value);
    SetAlignment(GetAlignment());
}

QString TTableCellFrm::GetValue() const
{
    return Editing() ? Memo->toPlainText() : Panel->Caption();
}

void TTableCellFrm::SetAlignment(Qt::Alignment alignment)
{
    Panel->SetAlignment(alignment);
    QTextOption option = Memo->document()->defaultTextOption();
    option.setAlignment(alignment);
    option.setWrapMode(QTextOption::NoWrap);
    Memo->document()->setDefaultTextOption(option);
}

Qt::Alignment TTableCellFrm::GetAlignment() const { return Panel->Alignment(); }

bool TTableCellFrm::Editing() const { return !Memo->isHidden(); }

void TTableCellFrm::BeginEdit()
{
    Memo->setPlainText(Panel->Caption());
    SetAlignment(GetAlignment());
    Memo->show();
    Panel->hide();
    Memo->setFocus();
    Memo->selectAll();
}

void TTableCellFrm::EndEdit()
{
    if (FLeaving)
        return;
    Panel->SetCaption(Trim(Memo->toPlainText()));
    ShowPanel();
}

void TTableCellFrm::CancelEdit()
{
    if (FLeaving)
        return;
    Memo->setPlainText(Panel->Caption());
    ShowPanel();
}

// The focus stays on the cell rather than passing to whatever control follows the edit.
void TTableCellFrm::ShowPanel()
{
    FLeaving = true;
    if (Memo->hasFocus())
        setFocus();
    Panel->show();
    Memo->hide();
    FLeaving = false;
}

// A paste of several lines keeps the first.
void TTableCellFrm::MemoChange()
{
    const QString text = Memo->toPlainText();
    const qsizetype lineBreak = text.indexOf(QRegularExpression(QStringLiteral("[\\r\\n\\x{2029}]")));
    if (lineBreak >= 0)
        Memo->setPlainText(text.left(lineBreak));
}

bool TTableCellFrm::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == Panel && event->type() == QEvent::MouseButtonPress) {
        auto* mouse = static_cast<QMouseEvent*>(event);
        if (mouse->button() == Qt::LeftButton || mouse->button() == Qt::RightButton) {
            BeginEdit();
            if (mouse->button() == Qt::RightButton && Memo->contextMenuPolicy() == Qt::CustomContextMenu)
                emit Memo->customContextMenuRequested(Memo->mapFromGlobal(mouse->globalPosition().toPoint()));
            return true;
        }
    } else if (watched == Memo) {
        if (event->type() == QEvent::KeyPress) {
            auto* key = static_cast<QKeyEvent*>(event);
            if (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter) {
                EndEdit();
                return true;
            }
            if (key->key() == Qt::Key_Escape) {
                CancelEdit();
                return true;
            }
            if (key->key() == Qt::Key_Tab || key->key() == Qt::Key_Backtab) {
                EndEdit();
                focusNextPrevChild(key->key() == Qt::Key_Tab);
                return true;
            }
        }
    }
    return Vcl::TFrame::eventFilter(watched, event);
}

// Tabbing onto the cell edits it. The focus the cell keeps after an edit, and gets back with
// its window, is no entry.
void TTableCellFrm::FrameEnter()
{
    if (hasFocus())
        BeginEdit();
}
