/*
 * Throws a derived exception and catches it as its base, to check that the message survives both
 * as a QString and as UTF-8 bytes in what().
 */
#include "platform/os/exception.h"

#include <gtest/gtest.h>

namespace {

class EDerived : public Exception {
public:
    using Exception::Exception;
};

TEST(Exception, CarriesItsMessageThroughTheBaseClass)
{
    try {
        throw EDerived(QStringLiteral("Nieprawidłowa odpowiedź serwera."));
    } catch (const Exception& e) {
        EXPECT_EQ(e.Message(), QStringLiteral("Nieprawidłowa odpowiedź serwera."));
        EXPECT_STREQ(e.what(), "Nieprawid\xC5\x82owa odpowied\xC5\xBA serwera.");
    }
}

} // namespace
