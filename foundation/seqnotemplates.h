#pragma once
// The document number templates, one per document type, with their place in qm.ini and the
// three text operations of the numbering code: filling a template's date tokens, telling
// whether a number was built from a template, and reading the counter out of a number.
#include "foundation/commoncontainer.h"
#include "foundation/datetime.h"
#include "foundation/seqnotemplate.h"

class TCustomIniFile;

class TSeqNoTemplates : public TCommonContainer {
public:
    TSeqNoTemplate* getPointer(int index) const override;
    TSeqNoTemplate* getFirst() const override;
    TSeqNoTemplate* getLast() const override;
    // The first template of the type, or null.
    virtual TSeqNoTemplate* FindByType(quint32 documentType) const;
    virtual TSeqNoTemplate* AddItem(quint32 documentType, const QString& prefix, const QString& suffix,
                                    quint32 padding);
    // Template<N>Prefix, Template<N>Suffix and Template<N>LPadding for each template, N being
    // its position from 0; prefix and suffix in their one-line form.
    virtual void SaveToIni(TCustomIniFile& ini, const QString& section) const;
    // Fills the templates already in the list; one whose three keys are not all present keeps
    // its values.
    virtual void LoadFromIni(const TCustomIniFile& ini, const QString& section);

    // Empties this list and appends copies of the other's templates in their order.
    void Copy(const TSeqNoTemplates& source);

    // The text with every date token of the document's date filled in, letter case ignored:
    // #RRRR#, #RR#, #YYYY#, #YY#, #MM#, #M#, #DD#, #D#.
    static QString TranslateSeqNoTemplate(const QString& text, TDateTime date);
    // Whether the number is the (expanded) prefix, digits only, and the suffix.
    static bool SeqNoMatchesTemplate(const QString& number, const QString& prefix, const QString& suffix);
    // The digits between where prefix and suffix would be, as a number; 0 when there are none
    // or they do not fit 32 bits.
    static quint32 GetSeqNoCounter(const QString& number, const QString& prefix, const QString& suffix);
};
