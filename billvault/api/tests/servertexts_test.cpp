// The request server's error texts as the host reads them from a failed call, in both of the
// library's languages: the protocol's own table, word for word.
#include "billvault/api/billvault.h"
#include "billvault/api/tests/billvaultshells.h"
#include "billvault/server/dbserver.h"

#include "foundation/guiglossa.h"
#include "platform/os/programfolder.h"

#include <gtest/gtest.h>

namespace {

// Adds nothing to its base. It gives these tests a suite name of their own, while the shell
// numbers in Shells come from TBillvaultShellsTest.
class ServerTexts : public TBillvaultShellsTest {};

// One row ties an error code to the two texts expected for it. A row is plain data, so a further
// code is covered by adding a row, with no change to the test body.
struct TServerTextCase {
    // The number handed to GetErrorText, also printed when a comparison fails. The rows run from 1
    // to 45 without 26, 44 in all, so the test asserts nothing about code 26.
    int Code;
    // Held as UTF-8, because QString::toStdString yields UTF-8 and the comparison is byte for
    // byte. A source saved or compiled in another charset would fail on letters such as "ż", which
    // takes two bytes.
    const char* Polish;
    // Expected under the shell that is not Shells.Polish. Spelling and punctuation count too, so a
    // wording changed on one side only, here or in the server's texts, fails the row.
    const char* English;
};

// Code 27 shows the most CSV lines one import takes in place of its "%s".
const TServerTextCase ServerTextCases[] = {
    {1, "Użytkownik nie jest zalogowany.", "The user is not logged in."},
    {2, "Wygasła sesja użytkownika; należy zalogować się ponownie.", "Session has timed out; relogin."},
    {3, "Podana para loginu i hasła jest nieprawidłowa.", "Invalid login or password."},
    {4, "Serwer bazy danych nie działa prawidłowo - żądana operacja nie może zostać wykonana.",
     "Database server is down."},
    {5,
     "Nie można wykonać żądanej operacji, gdyż serwer bazy danych nie działa prawidłowo, kwerenda ma błędną składnię "
     "lub zaistniał konflikt w dostępie do danych.",
     "Requested operation cannot be performed, because either the database server is not working properly or a "
     "database query contains errors or a conflict in data access occured."},
    {6, "Nie można uzyskać dostępu do obiektu, gdyż jest on otwarty przez innego użytkownika.",
     "Object already in use."},
    {7, "Zapytanie do serwera jest nieprawidłowe.", "Invalid request."},
    {8, "Użytkownik jest już zalogowany.", "The user is already logged in."},
    {9, "Użytkownik nie ma dostatecznych uprawnień do wykonania tej operacji.",
     "Insufficient privileges to perform this operation."},
    {10, "Zapytanie nie zwróciło wyników.", "The query has no results."},
    {11, "Zadano zapytanie o wartość nieznanej kolumny.", "Unknown column in query."},
    {12, "Zażądano operacji na obiekcie nieznanego typu.", "Unknown object type."},
    {13, "Zażądano operacji nieznanego typu.", "Unknow action type."},
    {14, "Obiekt nie istnieje.", "Object does not exist."},
    {15, "Żądana operacja jest niedozwolona.", "Operation forbidden."},
    {16, "Niewłaściwa wersja klienta. Należy zaktualizować oprogramowanie klienckie.",
     "Incompatible client application. Update the client software."},
    {17,
     "Wygasła sesja może zostać przejęta przez innego użytkownika tylko pod warunkiem, że ma on co najmniej tak samo "
     "wysokie uprawnienia jak poprzednik.",
     "A session which has timed out can be overtaken by another user only on condition that he has at least as high "
     "privileges as his predecessor had."},
    {18, "Istnieje już inny użytkownik o takim samym loginie.", "Another user with the same login already exists."},
    {19, "Użytkownik nie może usunąć samego siebie.", "User cannot delete himself."},
    {20, "Użytkownik nie może sam sobie zmienić uprawnień na niższe.", "User cannot downgrade his privileges."},
    {21, "Użytkownik nie może zdezaktywować sam siebie.", "User cannot deactivate himself."},
    {22, "Zażądano wykonania nieistniejącej kwerendy.", "Requested query does not exist."},
    {23, "Obiekt już istnieje, a duplikaty nie są dozwolone.", "Object already exists and duplicates are not allowed."},
    {24, "W danych wejściowych brakuje niektórych lub wszystkich wymaganych kolumn.",
     "Imported CSV data lack some or all required columns."},
    {25, "Ilość kolumn w wierszu niezgodna z ilością zadeklarowaną.",
     "Column count in a row does not match declared number."},
    {27,
     "Przekroczona maksymalna liczba wierszy w źródłowym CSV (5000). Aby zaimportować więcej danych należy podzielić "
     "je na części.",
     "Maximum line count in input CSV exceeded (5000). In order to import more data, divide them into parts."},
    {28, "Nieprawidłowe parametry kwerendy.", "Invalid query parameters."},
    {29, "Hasło użytkownika wygasło.", "Password expired."},
    {30, "Nieprawidłowy format hasła użytkownika.", "Misformatted user password."},
    {31, "Nowe hasło nie może być takie samo jak poprzednie.", "New password must differ from previous one."},
    {32, "Użytkownik nie istnieje.", "User does not exist."},
    {33, "Nie można wysłać wiadomości e-mail.", "Sending email failed."},
    {34, "Operacja nie jest obsługiwana.", "Operation not supported."},
    {35, "Nieprawidłowy parametr żądania.", "Invalid request parameter."},
    {36, "Ogólny katastrofalny błąd.", "General catastrophical error."},
    {37, "Niezainicjowane prawa dostępu.", "Uninitialized access rights."},
    {38, "Istnieje już inny użytkownik o takiej samej sygnaturze.",
     "Another user with the same signature already exists."},
    {39, "Sesja nie istnieje.", "Session does not exist."},
    {40, "Użytkownik nie może wylogować administracyjnie sam siebie.", "User cannot logout administratively himself."},
    {41, "Hasło i jego potwierdzenie różnią się.", "Password and its confirmation differ."},
    {42, "Hasło jest puste.", "Password is empty."},
    {43, "Login jest pusty.", "Login is empty."},
    {44, "Nieprawidłowy format loginu użytkownika.", "Misformatted user login."},
    {45, "Nieprawidłowy format sygnatury użytkownika.", "Misformatted user signature."},
};

// Goes through the whole table once per language, 88 comparisons in all. EXPECT_EQ does not stop
// the test, so one run reports every row that differs, each with its code and language. For code 1
// the Polish pass expects "Użytkownik nie jest zalogowany." and the English pass "The user is not
// logged in."
TEST_F(ServerTexts, EveryCodeOfTheTableHasItsTextInBothLanguages)
{
    // The pointer is dereferenced unchecked, so the server must already exist when the body
    // starts. The same object serves both passes, so its texts have to follow a change of language
    // made after it was obtained.
    Network::TDBServer& server = *Network::GetDBServer();
    // The two numbers must differ, since the comparison with Shells.Polish below picks the
    // expected column. Were they equal, both passes would expect Polish.
    for (int shell : {Shells.Polish, Shells.English}) {
        // GetErrorText takes only a code, so the language reaches it through this shared glossary.
        // The shell must therefore be switched before the inner loop asks for any text. English
        // comes second and is still the active shell when the loop ends.
        Guiglossa::Glossa().QDX_ActivateShell(shell);
        for (const TServerTextCase& c : ServerTextCases)
            EXPECT_EQ(server.GetErrorText(c.Code).toStdString(), shell == Shells.Polish ? c.Polish : c.English)
                << "code " << c.Code << (shell == Shells.Polish ? " in Polish" : " in English");
    }
}

} // namespace
