#pragma once
// The layout of one kind of printed document of Ordwell: a grid whose cells name the element
// placed there, the elements themselves, and the document's font, colours, spacing and
// background. A concrete layout gives the default grid and checks a loaded one.
#include "billvault/settings/documenttemplateitem.h"

#include <memory>
#include <vector>

class TCommonContainer;

namespace Owsettings {

enum TDocumentBackgroundMode : quint8 {
    dbmStretch, dbmFitToMargins, dbmAlignTop, dbmAlignLeft, dbmAlignBottom, dbmAlignRight, dbmCenter
};

class TDocumentTemplate {
public:
    // A concrete layout calls InitializeDefaultMatrix at the end of its own constructor:
    // the base cannot reach a derived class's grid before that class exists.
    TDocumentTemplate();
    virtual ~TDocumentTemplate();
    TDocumentTemplate(const TDocumentTemplate&) = delete;
    TDocumentTemplate& operator=(const TDocumentTemplate&) = delete;

    int ItemCount() const { return GetItemCount(); }
    int MatrixWidth() const { return GetMatrixWidth(); }
    int MatrixHeight() const { return GetMatrixHeight(); }
    int EmptyMatrixRowCount() const { return GetEmptyMatrixRowCount(); }
    TDocumentSpacing* DocumentSpacing() const { return FDocumentSpacing.get(); }
    TDocumentFont* DocumentFont() const { return FDocumentFont.get(); }
    TDocumentColors* DocumentColors() const { return FDocumentColors.get(); }
    TDocumentImage* BackgroundImage() const { return FBackgroundImage.get(); }
    bool PrintBackground() const { return FPrintBackground; }
    void SetPrintBackground(bool value) { FPrintBackground = value; }
    TDocumentBackgroundMode BackgroundMode() const { return FBackgroundMode; }
    void SetBackgroundMode(TDocumentBackgroundMode value) { FBackgroundMode = value; }

    virtual int GetMatrixWidth() const;
    virtual int GetMatrixHeight() const;
    // Callers keep x (the column) and y (the row) inside the grid.
    virtual TDocItemType GetMatrix(int x, int y) const;
    virtual void SetMatrix(int x, int y, TDocItemType type);
    // The rows whose cells are all empty.
    virtual int GetEmptyMatrixRowCount() const;
    virtual TDocumentTemplateItem* GetItems(int index) const;
    virtual int GetItemCount() const;
    // Every cell empty; the size stays.
    virtual void ClearDefaultMatrix();
    virtual void InitializeDefaultMatrix() = 0;
    virtual void Copy(const TDocumentTemplate& source);
    // A new layout of the same kind with its default grid and elements.
    virtual std::unique_ptr<TDocumentTemplate> Prolifer() const = 0;
    virtual bool Verify() = 0;
    virtual void WriteToIni(TCustomIniFile& ini, const QString& section) const;
    // Never creates or removes elements: keys of a type the layout has no element for are
    // skipped. Cells may then disagree with the elements; the concrete layout checks that.
    virtual void LoadFromIni(const TCustomIniFile& ini, const QString& section);
    // The element of the type (the last should there be more), or null.
    virtual TDocumentTemplateItem* FindItem(TDocItemType type) const;
    // Column, and row, of the first cell holding the type, scanning rows from the top; -1 when
    // none does.
    virtual int FindItemMatrixX(TDocItemType type) const;
    virtual int FindItemMatrixY(TDocItemType type) const;
    // The cells holding the type in the first row that holds it at all; 0 when none.
    virtual int FindItemMatrixWidth(TDocItemType type) const;
    // Places a new element over cells x .. x + width - 1 of row y (a width below 1 counts as
    // 1). Null, and nothing changed, when the layout has an element of the type already or the
    // run does not fit in the grid.
    virtual TDocumentTemplateItem* AddItem(TDocItemType type, TDocAlignment align, int x, int y, int width,
                                           TDocItemFields fields);
    virtual void ClearItems();
    // Elements and cells back to the kind's default; font, colours, spacing and background stay.
    virtual void RestoreDefaultItems();
    // Cells and alignments back to the kind's default; texts, print flags and images stay.
    virtual void RestoreDefaultLayout();

    static qint32 AlignmentCodeToInteger(TDocAlignment align);
    static qint32 DocItemCodeToInteger(TDocItemType type);
    static TDocAlignment IntegerToAlignmentCode(qint32 code);
    static TDocItemType IntegerToDocItemCode(qint32 code);
    // A Windows path from Ordwell's file ("D:\Dane\logo.bmp") that names no file, while the
    // program itself runs from a drive-letter path, is tried on the program's drive and taken
    // when the file is there. Any other path, POSIX paths included, stays as it is.
    static void CorrectFilePath(QString& path);
    // The program path CorrectFilePath takes the drive from: the running program's unless set.
    static void SetHostExecutablePath(const QString& path);

protected:
    // Gives the grid its size, every cell empty.
    void SetMatrixSize(int width, int height);

private:
    std::vector<std::vector<TDocItemType>> FMatrix; // column, then row
    std::unique_ptr<TDocumentSpacing> FDocumentSpacing;
    std::unique_ptr<TDocumentFont> FDocumentFont;
    std::unique_ptr<TDocumentColors> FDocumentColors;
    std::unique_ptr<TCommonContainer> FItems;
    std::unique_ptr<TDocumentImage> FBackgroundImage;
    bool FPrintBackground = false;
    TDocumentBackgroundMode FBackgroundMode = dbmFitToMargins;
};

} // namespace Owsettings
