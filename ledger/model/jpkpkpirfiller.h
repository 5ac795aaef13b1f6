#pragma once
// The book's part of a JPK_PKPIR file (TBook::FillJpkPkpir) is written into the file's typed
// binding, which stands above the ledger model. The JPK module installs the writer of that
// part together with its builder; a book without one adds nothing to a file, and the file's
// own check then reports the missing rows and control values.
namespace Qmdataspace {

class TBook;
struct TJpkPkpirParams;

class TJpkPkpirFiller {
public:
    virtual ~TJpkPkpirFiller() = default;
    // Adds the book's rows and stock-takings and the summary values to the document of
    // `params.Jpk`.
    virtual void FillJpkPkpir(const TBook& book, const TJpkPkpirParams& params) = 0;
};

// None until the JPK module installs one; not owned.
TJpkPkpirFiller* JpkPkpirFiller();
void SetJpkPkpirFiller(TJpkPkpirFiller* filler);

} // namespace Qmdataspace
