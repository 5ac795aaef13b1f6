#pragma once
// Signing a saved PDF file with a PKCS#12 certificate through the PDF kit.
#include "gui/framework/printingservices.h"

// Signs params.InputFileName into params.OutputFileName. Names that differ only in letter
// case name the input: it is signed in place, the signed file written beside it and renamed
// over it, so the unsigned original survives any failure. Raises Exception with the text
// the user is to see (section PRINTING) when the kit is missing or signing fails.
void SignPDF(const TPDFSignatureParams& params);

// The message for a kit answer other than success (section PRINTING): the answer's own text
// for 2 to 12, the undefined-error text for any other.
QString SignPdfErrorText(int result);
