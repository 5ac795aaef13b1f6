#include "printing/markup/folioviewer.h"

#include "foundation/folioviewscrambler.h"
#include "foundation/librarybinding.h"
#include "platform/os/dynlib.h"

namespace Folioviewer {

Folioview_CreateObjectFn Folioview_CreateObject = nullptr;
Folioview_FreeObjectFn Folioview_FreeObject = nullptr;
Folioview_LoadXMLFn Folioview_LoadXML = nullptr;
Folioview_BuildTreeFn Folioview_BuildTree = nullptr;
Folioview_PaginateFn Folioview_Paginate = nullptr;
Folioview_RenderFn Folioview_Render = nullptr;
Folioview_RenderRangeFn Folioview_RenderRange = nullptr;
Folioview_ResetFn Folioview_Reset = nullptr;
Folioview_GetSavedPagesFileCountFn Folioview_GetSavedPagesFileCount = nullptr;
Folioview_GetSavedPagesFilesFn Folioview_GetSavedPagesFiles = nullptr;
Folioview_GetDocTitleFn Folioview_GetDocTitle = nullptr;
Folioview_GetPageCountFn Folioview_GetPageCount = nullptr;
Folioview_SetScaleFn Folioview_SetScale = nullptr;
Folioview_SetKeyFn Folioview_SetKey = nullptr;
Folioview_EncodeFn Folioview_Encode = nullptr;
Folioview_DecodeFn Folioview_Decode = nullptr;
Folioview_GetChildNodeCountFn Folioview_GetChildNodeCount = nullptr;
Folioview_GetChildNodesFn Folioview_GetChildNodes = nullptr;
Folioview_GetNodeTypeFn Folioview_GetNodeType = nullptr;
Folioview_GetPropertyCountFn Folioview_GetPropertyCount = nullptr;
Folioview_GetPropertyNameFn Folioview_GetPropertyName = nullptr;
Folioview_GetPropertyValueFn Folioview_GetPropertyValue = nullptr;
Folioview_FindPropertyIndexFn Folioview_FindPropertyIndex = nullptr;

namespace {

#define QM_FOLIOVIEWER_ENTRY(name) {#name, reinterpret_cast<void**>(&name)}
// In the library's order.
const Librarybinding::Entry kFolioviewerEntries[] = {
    QM_FOLIOVIEWER_ENTRY(Folioview_CreateObject), QM_FOLIOVIEWER_ENTRY(Folioview_FreeObject),
    QM_FOLIOVIEWER_ENTRY(Folioview_LoadXML), QM_FOLIOVIEWER_ENTRY(Folioview_BuildTree),
    QM_FOLIOVIEWER_ENTRY(Folioview_Paginate), QM_FOLIOVIEWER_ENTRY(Folioview_Render),
    QM_FOLIOVIEWER_ENTRY(Folioview_RenderRange), QM_FOLIOVIEWER_ENTRY(Folioview_Reset),
    QM_FOLIOVIEWER_ENTRY(Folioview_GetSavedPagesFileCount), QM_FOLIOVIEWER_ENTRY(Folioview_GetSavedPagesFiles),
    QM_FOLIOVIEWER_ENTRY(Folioview_GetDocTitle), QM_FOLIOVIEWER_ENTRY(Folioview_GetPageCount),
    QM_FOLIOVIEWER_ENTRY(Folioview_SetScale), QM_FOLIOVIEWER_ENTRY(Folioview_SetKey),
    QM_FOLIOVIEWER_ENTRY(Folioview_Encode), QM_FOLIOVIEWER_ENTRY(Folioview_Decode),
    QM_FOLIOVIEWER_ENTRY(Folioview_GetChildNodeCount), QM_FOLIOVIEWER_ENTRY(Folioview_GetChildNodes),
    QM_FOLIOVIEWER_ENTRY(Folioview_GetNodeType), QM_FOLIOVIEWER_ENTRY(Folioview_GetPropertyCount),
    QM_FOLIOVIEWER_ENTRY(Folioview_GetPropertyName), QM_FOLIOVIEWER_ENTRY(Folioview_GetPropertyValue),
    QM_FOLIOVIEWER_ENTRY(Folioview_FindPropertyIndex),
};
#undef QM_FOLIOVIEWER_ENTRY

} // namespace

void InitFolioviewer(const QString& path)
{
    // The scrambler's entries point into whatever copy was loaded before; they are resolved
    // again from the copy bound here.
    Folioviewscrambler::ForgetEntries();
    Librarybinding::Bind(Folioviewscrambler::Library(), path, kFolioviewerEntries, true);
}

void FreeFolioviewer()
{
    Folioviewscrambler::ForgetEntries();
    Librarybinding::Unbind(Folioviewscrambler::Library(), kFolioviewerEntries);
}

bool IsFolioviewerBound()
{
    return Librarybinding::IsBound(kFolioviewerEntries);
}

} // namespace Folioviewer
