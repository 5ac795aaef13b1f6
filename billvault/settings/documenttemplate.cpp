/*
 * Keeps a printed document's elements in one container and their places in a separate grid of type
 * codes, and moves both to and from an INI section. AddItem fills the two together, while loading
 * and SetMatrix change cells alone, so a concrete layout's Verify has to compare them afterwards.
 * The virtual InitializeDefaultMatrix supplies the defaults that the restoring methods return to.
 * The static functions at the end translate stored codes and repair file paths, and the path
 * override they use is shared by the whole program.
 */
#include "billvault/settings/documenttemplate.h"

#include "foundation/commoncontainer.h"
#include "foundation/custominifile.h"
#include "platform/os/files.h"

#include <QCoreApplication>
#include <QFileInfo>

namespace Owsettings {

namespace {

QString& DocTemplateHostPath()
{
    // A local static is built on first use, so the path can be set or read at any time, even while
    // other statics are still being initialised.
    static QString path;
    return path;
}

// "X:\..." or "X:/...": a path as Windows writes it.
bool DocTemplateIsDrivePath(const QString& path)
{
    return path.size() >= 3 && path[0].isLetter() && path[0].unicode() < 128 && path[1] == u':'
           && (path[2] == u'\\' || path[2] == u'/');
}

} // namespace

TDocumentTemplate::TDocumentTemplate()
    : FDocumentSpacing(std::make_unique<TDocumentSpacing>()), FDocumentFont(std::make_unique<TDocumentFont>()),
      FDocumentColors(std::make_unique<TDocumentColors>()), FItems(std::make_unique<TCommonContainer>()),
      FBackgroundImage(std::make_unique<TDocumentImage>())
{
}

TDocumentTemplate::~TDocumentTemplate() = default;

int TDocumentTemplate::GetMatrixWidth() const
{
    return int(FMatrix.size());
}

int TDocumentTemplate::GetMatrixHeight() const
{
    // The first column speaks for the others, since SetMatrixSize gives all columns the same
    // height.
    return FMatrix.empty() ? 0 : int(FMatrix[0].size());
}

TDocItemType TDocumentTemplate::GetMatrix(int x, int y) const
{
    return FMatrix[size_t(x)][size_t(y)];
}

void TDocumentTemplate::SetMatrix(int x, int y, TDocItemType type)
{
    FMatrix[size_t(x)][size_t(y)] = type;
}

void TDocumentTemplate::SetMatrixSize(int width, int height)
{
    // Earlier cells are dropped rather than kept where the sizes overlap, and a negative size
    // counts as 0.
    FMatrix.assign(size_t(std::max(width, 0)), std::vector<TDocItemType>(size_t(std::max(height, 0)), diNone));
}

int TDocumentTemplate::GetEmptyMatrixRowCount() const
{
    int count = 0;
    for (int y = 0; y < GetMatrixHeight(); ++y) {
        bool empty = true;
        for (int x = 0; x < GetMatrixWidth() && empty; ++x)
            empty = GetMatrix(x, y) == diNone;
        if (empty)
            ++count;
    }
    return count;
}

TDocumentTemplateItem* TDocumentTemplate::GetItems(int index) const
{
    // The cast holds because AddItem and Copy are the only places that add to the container, and
    // both add TDocumentTemplateItem objects.
    return static_cast<TDocumentTemplateItem*>(FItems->getPointer(index));
}

int TDocumentTemplate::GetItemCount() const
{
    return FItems->getCount();
}

void TDocumentTemplate::ClearDefaultMatrix()
{
    for (auto& column : FMatrix)
        std::fill(column.begin(), column.end(), diNone);
}

void TDocumentTemplate::Copy(const TDocumentTemplate& source)
{
    // A layout copied onto itself would lose its elements before they are read: keep it.
    if (&source == this)
        return;
    FDocumentSpacing->Copy(*source.FDocumentSpacing);
    FDocumentFont->Copy(*source.FDocumentFont);
    FDocumentColors->Copy(*source.FDocumentColors);
    FBackgroundImage->Copy(*source.FBackgroundImage);
    FPrintBackground = source.FPrintBackground;
    FBackgroundMode = source.FBackgroundMode;
    FItems->Clear();
    for (int i = 0; i < source.GetItemCount(); ++i) {
        // Elements are built anew instead of shared, so that each one names this layout, not the
        // source, as the layout it belongs to.
        auto* item = new TDocumentTemplateItem(this);
        item->Copy(*source.GetItems(i));
        FItems->Add(item);
    }
    // The grid is taken with its dimensions, so this layout may change size here.
    FMatrix = source.FMatrix;
}

void TDocumentTemplate::WriteToIni(TCustomIniFile& ini, const QString& section) const
{
    FDocumentFont->WriteToIni(ini, section);
    FDocumentColors->WriteToIni(ini, section);
    FDocumentSpacing->WriteToIni(ini, section);
    for (int i = 0; i < GetItemCount(); ++i)
        GetItems(i)->WriteToIni(ini, section, i);
    // Cells are numbered row by row: with two columns, column 1 of row 3 is 3 * 2 + 1, stored as
    // Mtx7. The reader uses the same formula, so both sides depend on the same grid width.
    const int width = GetMatrixWidth();
    for (int y = 0; y < GetMatrixHeight(); ++y) {
        for (int x = 0; x < width; ++x)
            ini.WriteInteger(section, QStringLiteral("Mtx%1").arg(y * width + x), DocItemCodeToInteger(GetMatrix(x, y)));
    }
}

void TDocumentTemplate::LoadFromIni(const TCustomIniFile& ini, const QString& section)
{
    FDocumentFont->LoadFromIni(ini, section);
    FDocumentColors->LoadFromIni(ini, section);
    FDocumentSpacing->LoadFromIni(ini, section);
    // Reading stops at the first number without an ItemType key: with ItemType0, ItemType1 and
    // ItemType3 present, the last is not reached. Numbers written by WriteToIni have no gaps.
    for (int i = 0; ini.ValueExists(section, QStringLiteral("ItemType%1").arg(i)); ++i) {
        const TDocItemType type = IntegerToDocItemCode(ini.ReadInteger(section, QStringLiteral("ItemType%1").arg(i), 0));
        // The stored element is matched by type and not by number, so the order in the file may
        // differ from the order in the container. The number still goes along, because the
        // element's other keys carry it.
        if (TDocumentTemplateItem* item = FindItem(type))
            item->LoadFromIni(ini, section, i);
    }
    const int width = GetMatrixWidth();
    for (int y = 0; y < GetMatrixHeight(); ++y) {
        for (int x = 0; x < width; ++x) {
            const QString key = QStringLiteral("Mtx%1").arg(y * width + x);
            // A missing key leaves the cell as it is, while an unknown code empties it.
            SetMatrix(x, y, IntegerToDocItemCode(ini.ReadInteger(section, key, DocItemCodeToInteger(GetMatrix(x, y)))));
        }
    }
}

TDocumentTemplateItem* TDocumentTemplate::FindItem(TDocItemType type) const
{
    TDocumentTemplateItem* found = nullptr;
    for (int i = 0; i < GetItemCount(); ++i) {
        if (GetItems(i)->ItemType() == type)
            found = GetItems(i);
    }
    return found;
}

int TDocumentTemplate::FindItemMatrixX(TDocItemType type) const
{
    for (int y = 0; y < GetMatrixHeight(); ++y) {
        for (int x = 0; x < GetMatrixWidth(); ++x) {
            if (GetMatrix(x, y) == type)
                return x;
        }
    }
    return -1;
}

int TDocumentTemplate::FindItemMatrixY(TDocItemType type) const
{
    for (int y = 0; y < GetMatrixHeight(); ++y) {
        for (int x = 0; x < GetMatrixWidth(); ++x) {
            if (GetMatrix(x, y) == type)
                return y;
        }
    }
    return -1;
}

int TDocumentTemplate::FindItemMatrixWidth(TDocItemType type) const
{
    for (int y = 0; y < GetMatrixHeight(); ++y) {
        int count = 0;
        for (int x = 0; x < GetMatrixWidth(); ++x) {
            if (GetMatrix(x, y) == type)
                ++count;
        }
        if (count > 0)
            return count;
    }
    return 0;
}

TDocumentTemplateItem* TDocumentTemplate::AddItem(TDocItemType type, TDocAlignment align, int x, int y, int width,
                                                  TDocItemFields fields)
{
    if (width < 1)
        width = 1;
    // Everything is checked before anything changes. On two columns, x = 1 with width 2 ends at 3
    // and is refused. Cells held by another type are not checked, and the new type replaces them.
    if (FindItem(type) || x < 0 || y < 0 || x + width > GetMatrixWidth() || y >= GetMatrixHeight())
        return nullptr;
    auto* item = new TDocumentTemplateItem(this);
    item->SetItemType(type);
    item->SetAlign(align);
    item->SetIniFields(fields);
    FItems->Add(item);
    for (int column = x; column < x + width; ++column)
        SetMatrix(column, y, type);
    return item;
}

void TDocumentTemplate::ClearItems()
{
    FItems->Clear();
    ClearDefaultMatrix();
}

void TDocumentTemplate::RestoreDefaultItems()
{
    // The old elements must go first: AddItem refuses a type that is already present, so the
    // defaults would otherwise not be placed.
    ClearItems();
    InitializeDefaultMatrix();
}

void TDocumentTemplate::RestoreDefaultLayout()
{
    // The defaults are read from a fresh layout of the same kind, which leaves this one's elements
    // and their contents in place. An element whose type the fresh layout lacks keeps its
    // alignment.
    const std::unique_ptr<TDocumentTemplate> fresh = Prolifer();
    FMatrix = fresh->FMatrix;
    for (int i = 0; i < GetItemCount(); ++i) {
        TDocumentTemplateItem* item = GetItems(i);
        if (const TDocumentTemplateItem* model = fresh->FindItem(item->ItemType()))
            item->SetAlign(model->Align());
    }
}

qint32 TDocumentTemplate::AlignmentCodeToInteger(TDocAlignment align)
{
    // The stored codes differ from the enum's own order: right is 1 in the enum but 2 in the file,
    // and centre the reverse. A plain cast would swap the two.
    switch (align) {
    case taLeftJustify: return 0;
    case taRightJustify: return 2;
    case taCenter: return 1;
    }
    return 1;
}

qint32 TDocumentTemplate::DocItemCodeToInteger(TDocItemType type)
{
    return qint32(type);
}

TDocAlignment TDocumentTemplate::IntegerToAlignmentCode(qint32 code)
{
    return code == 0 ? taLeftJustify : code == 2 ? taRightJustify : taCenter;
}

TDocItemType TDocumentTemplate::IntegerToDocItemCode(qint32 code)
{
    // The range runs from diGeneric (1) to diStamp (14). A type added to the end of the enum needs
    // a higher limit here, or it will load as diNone.
    return code >= 1 && code <= 14 ? TDocItemType(code) : diNone;
}

void TDocumentTemplate::SetHostExecutablePath(const QString& path)
{
    DocTemplateHostPath() = path;
}

void TDocumentTemplate::CorrectFilePath(QString& path)
{
    // Ordwell keeps image and certificate paths with the drive they were chosen on; a data
    // folder carried to another drive still finds them on the program's own drive.
    if (path.isEmpty() || !DocTemplateIsDrivePath(path) || Platform::FileExists(path))
        return;
    // Without a set path and without an application object the host stays empty, fails the drive
    // test below, and the path is left unchanged.
    QString host = DocTemplateHostPath();
    if (host.isEmpty() && QCoreApplication::instance())
        host = QCoreApplication::applicationFilePath();
    if (!DocTemplateIsDrivePath(host))
        return;
    // The new drive is tried on a copy, so the caller's path changes only once the file is found.
    // With the program on E:, D:\Dane\logo.bmp is looked for as E:\Dane\logo.bmp.
    QString moved = path;
    moved[0] = host[0];
    if (Platform::FileExists(moved))
        path = moved;
}

} // namespace Owsettings
