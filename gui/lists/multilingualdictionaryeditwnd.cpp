/*
 * Edits a dictionary object's texts through a set of row objects kept in FRows, so the object
 * itself stays untouched while the user types. EditedObject has to be set before LoadObject, which
 * builds the rows and hands them to the frame. The two buttons only set the modal result, so after
 * OK the caller has to call StoreObject, which copies the rows' texts into the object. Both
 * directions find the property of a language through the same function.
 */
#include "gui/lists/multilingualdictionaryeditwnd.h"

#include "datacore/basicobjectlist.h"
#include "datacore/objectproperty.h"
#include "datacore/publicdictionary.h"
#include "gui/framework/formfonts.h"
#include "gui/framework/smartlistitems.h"
#include "gui/framework/smartlistview.h"
#include "gui/framework/windowmadeonce.h"
#include "gui/lists/languagecolumn.h"
#include "gui/lists/multilingualdictionaryeditframe.h"
#include "platform/vcl/anchors.h"
#include "platform/vcl/application.h"
#include "platform/vcl/dialogservice.h"
#include "platform/vcl/stdctrls.h"

VCL_DEFINE_CLASS(TMultiLingualDictionaryEditWnd, TBaseForm::StaticClass())

namespace {

// The property of the object that holds the text of the language at the index (-1: the
// default text in property 0); null when the object has no such property.
TObjectProperty* MultilingualTextProperty(const TBasicDataObject& object, int languageIndex)
{
    int property = 0;
    if (languageIndex >= 0) {
        if (unsigned(languageIndex) >= TPublicDictionary::GetLanguageCount())
            return nullptr;
        // Column counts one above the property number: a language with Column 5 has its text in
        // property 4. A Column of 0 gives -1, which the test below turns into null.
        property = int(TPublicDictionary::GetLanguage(unsigned(languageIndex)).Column) - 1;
    }
    if (property < 0 || unsigned(property) >= object.GetPropertyCount())
        return nullptr;
    return object.GetProperty(unsigned(property));
}

} // namespace

TMultiLingualDictionaryEditWnd::TMultiLingualDictionaryEditWnd(Vcl::TComponent* owner, QWidget* parent)
    : TBaseForm(owner, parent)
{
    SetPosition(Vcl::poDesktopCenter);
    SetBorderStyle(Vcl::bsSizeToolWin);
    SetCaption(QStringLiteral("Wartości słownika"));
    Formfonts::UseFormFont(*this, "Tahoma");
    SetClientSize(426, 240);
    MultiLingualDictionaryEditFrame = new TMultiLingualDictionaryEditFrame(this, this);
    // The frame takes 193 of the 240 pixels and leaves 47 below it for the buttons. Anchored on
    // all four sides, it takes up the window's growth, while the buttons keep to the lower right
    // corner.
    MultiLingualDictionaryEditFrame->setGeometry(0, 0, 426, 193);
    Vcl::SetAnchors(MultiLingualDictionaryEditFrame, Vcl::akLeft | Vcl::akTop | Vcl::akRight | Vcl::akBottom);
    BOK = new Vcl::TButton(this, this);
    BOK->SetName(QStringLiteral("BOK"));
    BOK->SetCaption(QStringLiteral("OK"));
    BOK->setGeometry(234, 207, 89, 25);
    Vcl::SetAnchors(BOK, Vcl::akRight | Vcl::akBottom);
    BCancel = new Vcl::TButton(this, this);
    BCancel->SetName(QStringLiteral("BCancel"));
    BCancel->SetCaption(QStringLiteral("Anuluj"));
    BCancel->setGeometry(329, 207, 89, 25);
    Vcl::SetAnchors(BCancel, Vcl::akRight | Vcl::akBottom);
    for (Vcl::TButton* button : {BOK, BCancel}) {
        QFont font(QStringLiteral("Arial"));
        font.setPixelSize(13);
        button->setFont(font);
    }
    SetCancelButton(BCancel);
    connect(BOK, &QPushButton::clicked, this, [this] { BOKClick(); });
    connect(BCancel, &QPushButton::clicked, this, [this] { BCancelClick(); });
}

TMultiLingualDictionaryEditWnd::~TMultiLingualDictionaryEditWnd()
{
    // The rows point into the list: they go first.
    MultiLingualDictionaryEditFrame->ListView->Items()->Clear();
}

void TMultiLingualDictionaryEditWnd::LoadObject()
{
    auto rows = std::make_unique<TBasicObjectList>(0, nullptr, 0, 0);
    const auto addRow = [&](int languageIndex) {
        auto* row = new TLanguageColumn;
        row->LanguageIndex.SetValue(languageIndex);
        // Without an object, or without a property for the language, the row is still added and
        // its text stays as the new row object has it.
        if (EditedObject)
            if (const TObjectProperty* text = MultilingualTextProperty(*EditedObject, languageIndex))
                row->Text.Assign(*text);
        rows->Add(row);
    };
    addRow(-1);
    for (unsigned i = 0; i < TPublicDictionary::GetLanguageCount(); ++i)
        addRow(int(i));
    // The frame gets the new list and is rebuilt before FRows lets go of the old one. On a later
    // load the move frees the previous list, which the grid's rows pointed into until then.
    MultiLingualDictionaryEditFrame->SetObjectList(rows.get());
    MultiLingualDictionaryEditFrame->Rebuild();
    FRows = std::move(rows);
}

void TMultiLingualDictionaryEditWnd::StoreObject()
{
    if (!FRows)
        return;
    // Comes before the copying, because the loop below reads the row objects and not the grid.
    MultiLingualDictionaryEditFrame->ValidateRows(true);
    if (!EditedObject)
        return;
    for (unsigned i = 0; i < FRows->GetCount(); ++i) {
        const auto* row = static_cast<const TLanguageColumn*>(FRows->GetItem(i));
        if (TObjectProperty* text = MultilingualTextProperty(*EditedObject, row->LanguageIndex.GetValue()))
            text->Assign(row->Text);
    }
}

void TMultiLingualDictionaryEditWnd::DoActivate()
{
    TBaseForm::DoActivate();
    MultiLingualDictionaryEditFrame->ArrangeView();
}

void TMultiLingualDictionaryEditWnd::BOKClick()
{
    SetModalResult(Vcl::mrOk);
}

void TMultiLingualDictionaryEditWnd::BCancelClick()
{
    SetModalResult(Vcl::mrCancel);
}

TMultiLingualDictionaryEditWnd* MultiLingualDictionaryEditWnd()
{
    // Each call gives the same window, so EditedObject and the rows of the previous use remain
    // until they are set and loaded again.
    return WindowMadeOnce<TMultiLingualDictionaryEditWnd>();
}
