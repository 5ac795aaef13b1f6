// The layout check itself: each kind of fault it names, shown by a small window that has it,
// and the look-alikes that are no fault.
#include "barecontrols.h"
#include "layoutfaults.h"

#include "gui/framework/smartlistcolumn.h"
#include "gui/framework/smartlistitems.h"
#include "gui/framework/smartlistmultiselwnd.h"
#include "gui/framework/smartlistview.h"
#include "platform/vcl/form.h"
#include "platform/vcl/panel.h"
#include "platform/vcl/stdctrls.h"
#include "platform/vcl/updown.h"
#include "platform/vcl/virtuallistview.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStandardItemModel>
#include <QTabWidget>
#include <QStyle>
#include <QToolBar>
#include <QToolButton>
#include <QTreeView>

#include <functional>

#include <gtest/gtest.h>

namespace {

// Shared by the cases that need a text wider than its room, such as the label 80 pixels wide and
// the frame 100 pixels wide. One case turns this round and sizes the label from the text itself.
const QString kLong = QStringLiteral("Wartość ulepszenia zwiększająca wartość początkową:");

// One row of the table: the loop in the test below builds the controls into a fresh window, shows
// it and compares what the check returns with the expected outcome.
struct LayoutFaultCase {
    const char* name;
    // Runs before the window is shown. Whatever it creates with new must end up under the given
    // window, which is destroyed at the end of its turn and takes its children with it.
    std::function<void(QWidget& window)> build;
    const char* fault; // a part of the one fault's line; nullptr: no fault
};

// Returns the label it was given, so that a case can create and place it in one expression and
// still set it up further.
QLabel* Placed(QLabel* label, const QRect& place)
{
    label->setGeometry(place);
    return label;
}

// A 16-pixel glyph on a button 28 pixels square, at the right edge of a frame 137 wide.
void GlyphButtonInAFrame(QWidget& window, int frameHeight)
{
    auto* frame = new Vcl::TFrame(nullptr, &window);
    frame->setGeometry(10, 10, 137, frameHeight);
    auto* button = new QToolButton(frame);
    button->setIcon(button->style()->standardIcon(QStyle::SP_FileDialogDetailedView));
    // Fixed here so that the sizes below hold whatever icon size the style prefers.
    button->setIconSize(QSize(16, 16));
    // 109 + 28 = 137, so the button ends flush with the frame's right edge and only the frame's
    // height can cut it. A 16-pixel glyph centred in 28 pixels spans about 6 to 22: a frame 24
    // high leaves it whole, one 14 high cuts through it.
    button->setGeometry(109, 0, 28, 28);
}

// Faults and look-alikes stand side by side in one table, often with nearly the same geometry, so
// that a change which makes the check too strict or too lax fails in a neighbouring case. A faulty
// window must give exactly one line, so its controls should be right in every other respect.
TEST(LayoutFaults, NamesWhatIsCutOrCoveredAndNothingElse)
{
    const LayoutFaultCase cases[] = {
        {"label narrower than its text", [](QWidget& w) { Placed(new QLabel(kLong, &w), {10, 10, 80, 20}); },
         "needs"},
        {"label as wide as its text",
         [](QWidget& w) {
             auto* label = new QLabel(kLong, &w);
             // The size hint follows the font in use, so this is the tight limit on any machine:
             // the label gets what it asks for and nothing to spare.
             label->setGeometry(QRect(QPoint(10, 10), label->sizeHint()));
         },
         nullptr},
        {"wrapped label lower than its lines",
         [](QWidget& w) {
             // The text is taken twice so that it surely needs several lines at 200 pixels, while
             // a height of 20 has room for about one.
             auto* label = Placed(new QLabel(kLong + u' ' + kLong, &w), {10, 10, 200, 20});
             label->setWordWrap(true);
         },
         "wrapped text"},
        {"field too low for a line",
         [](QWidget& w) { (new QLineEdit(QStringLiteral("12.05.1982"), &w))->setGeometry(10, 10, 120, 12); },
         "a line of text"},
        {"field narrower than its text",
         [](QWidget& w) { (new QLineEdit(QStringLiteral("82051204562"), &w))->setGeometry(10, 10, 35, 24); },
         "the field gives"},
        {"a file's path scrolls in its field",
         [](QWidget& w) { (new QLineEdit(QStringLiteral("/home/ala/kopie/baza.bck"), &w))->setGeometry(10, 10, 60, 24); },
         nullptr},
        {"list narrower than its choice",
         [](QWidget& w) {
             auto* list = new QComboBox(&w);
             // The first item added to an empty combo box that is not editable becomes the current
             // one, so the long text is the shown choice without a further call.
             list->addItem(QStringLiteral("UTF-8 (wielojęzykowe)"));
             list->setGeometry(10, 10, 90, 24);
         },
         "choice"},
        {"check box narrower than its text",
         [](QWidget& w) { (new QCheckBox(QStringLiteral("Pokaż archiwalne"), &w))->setGeometry(10, 10, 50, 22); },
         "needs"},
        {"button narrower than its caption",
         [](QWidget& w) { (new QPushButton(QStringLiteral("Kalkulator poglądowy..."), &w))->setGeometry(10, 10, 60, 30); },
         "needs"},
        {"tab narrower than its caption",
         [](QWidget& w) {
             auto* pages = new QTabWidget(&w);
             pages->addTab(new QWidget, QStringLiteral("Archiwizacja"));
             // A tab bar normally makes a tab as wide as its caption; the style sheet forces a
             // width that cuts it.
             pages->setStyleSheet(QStringLiteral("QTabBar::tab { width: 30px; }"));
             pages->setGeometry(10, 10, 300, 200);
         },
         "tab 0"},
        {"column narrower than its caption",
         [](QWidget& w) {
             auto* view = new QTreeView(&w);
             // The second column is there because a tree view stretches its last section by
             // default: with a single column, the width set below would give way to the view's
             // width.
             auto* model = new QStandardItemModel(0, 2, view);
             model->setHorizontalHeaderLabels({QStringLiteral("7. Sprzedane towary i usługi"), QString()});
             view->setModel(model);
             // Must come after the model is set, as the header has no sections to resize before
             // that.
             view->header()->resizeSection(0, 60);
             view->setGeometry(10, 10, 300, 200);
         },
         "column 0"},
        {"a long caption cut by a list that keeps its columns' widths",
         [](QWidget& w) {
             auto* list = new Vcl::TVirtualListView(nullptr, &w);
             // The same caption and the same 60 pixels as in the tree view case above, yet no
             // fault is expected: the kind of list decides.
             list->SetColumnWidth(list->AddColumn(QStringLiteral("7. Sprzedane towary i usługi"), 7), 60);
             list->setGeometry(10, 10, 300, 200);
         },
         nullptr},
        {"field standing out of its parent",
         [](QWidget& w) {
             auto* frame = new QWidget(&w);
             // The frame is 14 high and the field in it 24, so the field's lower 10 pixels fall
             // outside.
             frame->setGeometry(10, 10, 155, 14);
             (new QLineEdit(frame))->setGeometry(0, 0, 100, 24);
         },
         "leaves its parent's room"},
        {"a centred label clipped beyond its text",
         [](QWidget& w) {
             auto* frame = new QWidget(&w);
             frame->setGeometry(10, 10, 343, 78);
             auto* label = new QLabel(QStringLiteral("Trwa generowanie..."), frame);
             label->setAlignment(Qt::AlignCenter);
             // The label ends at 345 in a frame 343 wide, so 2 pixels are clipped, but the centred
             // text lies well inside them.
             label->setGeometry(0, 8, 345, 26);
         },
         nullptr},
        {"a label whose text runs out of its parent",
         [](QWidget& w) {
             auto* frame = new QWidget(&w);
             frame->setGeometry(10, 10, 100, 40);
             // The label is given 600 pixels so that it is not too narrow for its own text; only
             // the frame, 100 wide, cuts it, which keeps the result to one fault.
             Placed(new QLabel(kLong, frame), {0, 8, 600, 20});
         },
         "leaves its parent's room"},
        {"an empty label reaching out of its parent",
         [](QWidget& w) {
             auto* frame = new QWidget(&w);
             frame->setGeometry(10, 10, 100, 40);
             // It reaches 300 pixels past the frame, but with no text there is nothing to cut.
             Placed(new QLabel(frame), {0, 8, 400, 20});
         },
         nullptr},
        {"a control over the empty end of a label's room",
         [](QWidget& w) {
             // The label's room runs from 120 to 157 and the field starts at 135, so they share 22
             // pixels; the short text, drawn from the left, ends before the field.
             Placed(new QLabel(QStringLiteral("::"), &w), {120, 18, 37, 30});
             (new QLineEdit(&w))->setGeometry(135, 18, 116, 30);
         },
         nullptr},
        {"a control over a label's text",
         [](QWidget& w) {
             // The field lies as in the case above, but this text is longer than the 15 pixels in
             // front of it and so runs under the field.
             Placed(new QLabel(QStringLiteral("Data wystawienia:"), &w), {120, 18, 200, 30});
             (new QLineEdit(&w))->setGeometry(135, 18, 116, 30);
         },
         "drawn over"},
        {"a frame reaching past its parent below its controls",
         [](QWidget& w) {
             auto* window = new QWidget(&w);
             window->setGeometry(10, 10, 327, 52);
             auto* frame = new Vcl::TFrame(nullptr, window);
             // The frame ends at 19 + 38 = 57, 5 pixels below its parent's 52. Its field ends at
             // 19 + 24 = 43, so no control is cut.
             frame->setGeometry(0, 19, 298, 38);
             (new QLineEdit(frame))->setGeometry(0, 0, 298, 24);
         },
         nullptr},
        {"a frame whose control stands out of its parent",
         [](QWidget& w) {
             auto* window = new QWidget(&w);
             window->setGeometry(10, 10, 327, 52);
             auto* frame = new Vcl::TFrame(nullptr, window);
             // Same frame as above, but with the field at 14 inside it: 19 + 14 + 24 = 57, so now
             // the field itself passes the parent's 52.
             frame->setGeometry(0, 19, 298, 38);
             (new QLineEdit(frame))->setGeometry(0, 14, 298, 24);
         },
         "leaves its parent's room"},
        {"a field cut below its line of text by a lower frame",
         [](QWidget& w) {
             auto* frame = new Vcl::TFrame(nullptr, &w);
             // The field is 28 high and loses its lowest 4 pixels here; the line of text, centred
             // in the field, stays whole.
             frame->setGeometry(10, 10, 137, 24);
             (new QLineEdit(QStringLiteral("12.05.1982"), frame))->setGeometry(0, 0, 108, 28);
         },
         nullptr},
        {"a glyph button cut below its glyph by a lower frame", [](QWidget& w) { GlyphButtonInAFrame(w, 24); },
         nullptr},
        {"a glyph button cut through its glyph", [](QWidget& w) { GlyphButtonInAFrame(w, 14); },
         "leaves its parent's room"},
        {"two controls over each other",
         [](QWidget& w) {
             (new QCheckBox(QStringLiteral("Pokaż"), &w))->setGeometry(10, 10, 100, 22);
             (new QPushButton(QStringLiteral("+"), &w))->setGeometry(90, 10, 28, 28);
         },
         "drawn over"},
        {"a picture laid on a bar",
         [](QWidget& w) {
             (new QWidget(&w))->setGeometry(0, 0, 33, 200);
             auto* picture = new QLabel(&w);
             QPixmap dot(20, 20);
             // A new pixmap holds undefined pixels until it is filled.
             dot.fill(Qt::black);
             picture->setPixmap(dot);
             // The picture lies wholly within the bar, 6 to 26 of its 33 pixels across, unlike the
             // case above, where the button covers only the end of the check box and sticks out
             // beyond it.
             picture->setGeometry(6, 30, 20, 20);
         },
         nullptr},
        {"buttons over an empty part of a page",
         [](QWidget& w) {
             auto* pages = new QTabWidget(&w);
             auto* page = new QWidget;
             (new QLineEdit(page))->setGeometry(10, 10, 100, 24);
             pages->addTab(page, QStringLiteral("A"));
             // The button, 280 to 370 across and 240 to 270 down, lies wholly within the page
             // control, far from the page's field, which ends near the top left. It is a sibling
             // of the page control, not of that field.
             pages->setGeometry(0, 0, 380, 280);
             (new QPushButton(QStringLiteral("Zamknij"), &w))->setGeometry(280, 240, 90, 30);
         },
         nullptr},
        {"a control over its box's title",
         [](QWidget& w) {
             auto* box = new QGroupBox(QStringLiteral("Kolumny:"), &w);
             // The box draws its title along its top edge, and the child starts only 2 pixels
             // below that edge, so it covers the title.
             box->setGeometry(10, 10, 300, 100);
             (new QWidget(box))->setGeometry(6, 2, 280, 80);
         },
         "over the title"},
        {"a control a layout gives no room",
         [](QWidget& w) {
             auto* grid = new QGridLayout(&w);
             grid->addWidget(new QLabel(QStringLiteral("Data:")), 0, 0);
             grid->addWidget(new QWidget, 0, 1);
             // The whole stretch goes to the label's column. The plain widget has no size hint and
             // no minimum, so its column is left with a width of 0.
             grid->setColumnStretch(0, 1);
         },
         "given no room"},
        {"a panel its window folded away",
         [](QWidget& w) {
             auto* panel = new QWidget(&w);
             // The counterpart of the case above: here the height of 0 is set on the panel
             // directly, not by a layout, and neither the panel nor the field in it may be
             // reported.
             panel->setGeometry(0, 0, 300, 0);
             (new QLineEdit(panel))->setGeometry(0, 0, 100, 24);
         },
         nullptr},
        {"an up-down on its field's right edge",
         [](QWidget& w) {
             auto* field = new QLineEdit(QStringLiteral("2026"), &w);
             // The field has its place before the up-down is tied to it, and the up-down is given
             // no geometry by the case.
             field->setGeometry(10, 10, 70, 24);
             (new Vcl::TUpDown(nullptr, &w))->SetAssociate(field);
         },
         nullptr},
        {"an up-down its window holds higher than its field",
         [](QWidget& w) {
             auto* field = new QLineEdit(QStringLiteral("2026"), &w);
             field->setGeometry(10, 10, 70, 24);
             auto* upDown = new Vcl::TUpDown(nullptr, &w);
             // A fixed height is both minimum and maximum, so Qt holds the up-down at 40 whatever
             // height is asked for later, against a field 24 high.
             upDown->setFixedHeight(40);
             upDown->SetAssociate(field);
         },
         "off its field's right edge"},
        {"commands behind a tool bar's arrow",
         [](QWidget& w) {
             auto* bar = new QToolBar(&w);
             for (int i = 0; i < 12; ++i)
                 bar->addAction(QStringLiteral("Polecenie %1").arg(i));
             // Twelve captions cannot fit into 120 pixels, so the tool bar moves those left over
             // behind its extension button.
             bar->setGeometry(0, 0, 120, 40);
         },
         "extension"},
    };
    for (const LayoutFaultCase& c : cases) {
        // Adds the case's name to each failure reported in this turn, as the assertions are the
        // same for all rows.
        SCOPED_TRACE(c.name);
        QWidget window;
        // Larger than the cases' hand-set places directly in the window, the widest of which is
        // the page control of 380 by 280, so the window's own edge does not add a fault.
        window.resize(600, 400);
        c.build(window);
        window.show();
        // Showing the window makes its children visible and starts the layouts; running the
        // pending events lets the late ones settle before anything is measured.
        QApplication::processEvents();
        const QStringList faults = Layoutcheck::LayoutFaults(&window);
        // The list must be empty here, and the turn ends before the null fault could be used as a
        // string.
        if (!c.fault) {
            EXPECT_TRUE(faults.isEmpty()) << faults.join(u'\n').toStdString();
            continue;
        }
        // An ASSERT, since the next line reads the first element. It leaves the whole test when it
        // fails, so the rows after it do not run.
        ASSERT_EQ(faults.size(), 1) << faults.join(u'\n').toStdString();
        // Only a part is compared, because the line also carries the path of the widget.
        EXPECT_TRUE(faults[0].contains(QString::fromLatin1(c.fault))) << faults[0].toStdString();
    }
}

// Nests one page control as a page of another, so that reaching the inner one's second page also
// needs the outer one to be turned.
TEST(LayoutFaults, EveryPageOfEveryPageControlIsVisitedAndTheFirstPagesComeBack)
{
    QWidget window;
    auto* outer = new QTabWidget(&window);
    outer->addTab(new QWidget, QStringLiteral("A"));
    auto* inner = new QTabWidget;
    inner->addTab(new QWidget, QStringLiteral("B1"));
    inner->addTab(new QWidget, QStringLiteral("B2"));
    // The inner page control is itself page 1 of the outer one, which takes it over as its child.
    outer->addTab(inner, QStringLiteral("B"));
    outer->setGeometry(0, 0, 300, 200);
    window.resize(300, 200);
    window.show();
    QStringList visited;
    Layoutcheck::ForEachPage(&window, [&](const QString& pages) {
        // Writes the name and both current indexes at the moment of the visit: the first visit has
        // an empty name and both at 0, which gives "=00".
        visited << pages + u'=' + QString::number(outer->currentIndex()) + QString::number(inner->currentIndex());
    });
    // Three visits, not four: the start, the outer control's page B, and the inner control's B2
    // with B on top. B2 behind page A would not be seen.
    EXPECT_EQ(visited.size(), 3) << visited.join(u' ').toStdString();
    EXPECT_EQ(visited.first(), QStringLiteral("=00"));
    // Neither control has an object name, so the class name stands in both entries and only the
    // indexes tell them apart. The order of these two visits is left open.
    EXPECT_TRUE(visited.contains(QStringLiteral("QTabWidget-1=10")));
    EXPECT_TRUE(visited.contains(QStringLiteral("QTabWidget-1=11")));
    EXPECT_EQ(outer->currentIndex(), 0);
    EXPECT_EQ(inner->currentIndex(), 0);
}

// A control the window made of the toolkit's own is named, wherever it lies; the layer's
// controls and the parts inside them (a combo box's field and list, an up-down's arrows) are not.
TEST(BareControls, NamesTheToolkitsOwnControlsOfAWindow)
{
    Vcl::TForm window;
    window.SetName(QStringLiteral("Window"));
    auto* panel = new Vcl::TPanel(&window, &window);
    panel->SetName(QStringLiteral("Panel1"));
    auto* combo = new Vcl::TComboBox(&window, panel);
    // Being editable makes the combo box create a line edit of the toolkit inside itself, which
    // must not be reported.
    combo->setEditable(true);
    auto* edit = new Vcl::TEdit(&window, panel);
    auto* updown = new Vcl::TUpDown(&window, panel);
    updown->SetAssociate(edit);
    new Vcl::TLabel(&window, panel);
    auto* bare = new QLabel(QStringLiteral("Razem:"), panel);
    // With the names set on the form and the panel, this gives the path Window/Panel1/LSum
    // expected below.
    bare->setObjectName(QStringLiteral("LSum"));
    // Left without a name, so its class name stands in the path. The holder is not reported
    // itself, but the check box in it is.
    auto* inner = new QWidget(&window); // a plain holder of controls
    new QCheckBox(inner);
    // The lists are compared whole, so the order counts too: the panel's label comes before the
    // check box in the holder.
    EXPECT_EQ(Layoutcheck::BareControls(&window),
              (QStringList{QStringLiteral("Window/Panel1/LSum: the toolkit's QLabel, not the layer's control"),
                           QStringLiteral("Window/QWidget/QCheckBox: the toolkit's QCheckBox, not the layer's control")}));
}

// The editors and buttons of the editable list's rows count as the window's controls.
TEST(BareControls, TheEditableListsCellsAreTheLayersControls)
{
    Vcl::TForm window;
    window.resize(300, 200);
    auto* list = new TSmartListView(&window, &window);
    list->setGeometry(0, 0, 300, 200);
    TSmartListMultiSelWnd dialog;
    TSmartListColumn* column = list->Columns()->Add();
    column->SetDataType(dtBitSet);
    column->SetEditDialog(&dialog);
    column->SetShowEditButton(true);
    column->Dictionary().Add(1, QStringLiteral("A"));
    window.show();
    // Added once the window is on screen; the events are then run so that the row's controls are
    // in place before the search.
    list->Items()->Add();
    QApplication::processEvents();
    EXPECT_EQ(Layoutcheck::BareControls(&window), QStringList());
    // The dialog is a window of its own, not part of the form, so it is searched separately.
    EXPECT_EQ(Layoutcheck::BareControls(&dialog), QStringList());
}

} // namespace
