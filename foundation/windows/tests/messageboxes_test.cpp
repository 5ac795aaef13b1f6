/*
 * Checks the message helpers by what reaches the dialog service: the text, the title and the flags
 * of each box, and how the answer comes back. A recording service stands in for the user, giving
 * the answer in BoxAnswer, and is in force only while its object lives. The last test also watches
 * the screen's cursor while a box is up.
 */
#include "foundation/windows/messageboxes.h"

#include "foundation/myapplication.h"
#include "platform/vcl/screen.h"
#include "recordingdialogservice.h"

#include <gtest/gtest.h>

namespace {

TEST(MessageBoxes, EachKindHasItsFlagsAndTheProgramsTitle)
{
    TRecordingDialogService service;
    ErrorMsg(QStringLiteral("błąd"));
    WarnMsg(QStringLiteral("uwaga"));
    NotifyMsg(QStringLiteral("informacja"));
    ConfirmMsg(QStringLiteral("pytanie"));
    // The service answers IDOK unless told otherwise, and MsgBox hands that answer back unchanged.
    EXPECT_EQ(MsgBox(QStringLiteral("własne"), Vcl::MB_OKCANCEL | Vcl::MB_ICONWARNING), Vcl::IDOK);
    const struct {
        const char16_t* text;
        unsigned flags;
    } expected[] = {
        {u"błąd", Vcl::MB_ICONERROR},
        {u"uwaga", Vcl::MB_ICONWARNING},
        {u"informacja", Vcl::MB_ICONINFORMATION},
        {u"pytanie", Vcl::MB_ICONQUESTION | Vcl::MB_YESNO},
        {u"własne", Vcl::MB_OKCANCEL | Vcl::MB_ICONWARNING},
    };
    // Must stop the test on a mismatch, as the loop indexes both lists together.
    ASSERT_EQ(service.Boxes.size(), qsizetype(std::size(expected)));
    for (size_t i = 0; i < std::size(expected); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(service.Boxes[i].Text, QString::fromUtf16(expected[i].text));
        EXPECT_EQ(service.Boxes[i].Flags, expected[i].flags);
        EXPECT_EQ(service.Boxes[i].Caption, MyApp()->Title());
    }
    // The loop compares captions only with Title itself, so the wording is checked here.
    EXPECT_EQ(MyApp()->Title(), QStringLiteral("Morvane Quillmark"));
}

TEST(MessageBoxes, ConfirmIsTrueOnlyForYes)
{
    TRecordingDialogService service;
    const struct {
        const char* name;
        int answer;
        bool result;
    } cases[] = {{"yes", Vcl::IDYES, true}, {"no", Vcl::IDNO, false}, {"cancel", Vcl::IDCANCEL, false},
                 {"closed", 0, false}};
    // Only IDYES counts as consent; No, Cancel and 0 all give false.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        service.BoxAnswer = c.answer;
        EXPECT_EQ(ConfirmMsg(QStringLiteral("Usunąć zapis?")), c.result);
    }
}

// Sees the screen's cursor as the box shows.
class CursorProbe : public TRecordingDialogService {
public:
    int MessageBox(const QString& text, const QString& caption, unsigned flags) override
    {
        Seen = Vcl::Screen()->Cursor();
        return TRecordingDialogService::MessageBox(text, caption, flags);
    }
    // Starts at a value other than crDefault, so the check cannot pass if no box was shown.
    Vcl::TCursor Seen = 1;
};

TEST(MessageBoxes, TheHourglassGivesWayToTheArrowAndComesBack)
{
    CursorProbe probe;
    Vcl::Screen()->SetCursor(Vcl::crHourGlass);
    NotifyMsg(QStringLiteral("gotowe"));
    EXPECT_EQ(probe.Seen, Vcl::crDefault);
    EXPECT_EQ(Vcl::Screen()->Cursor(), Vcl::crHourGlass);
    // The screen object outlives the test, so its cursor is put back for the tests that follow.
    Vcl::Screen()->SetCursor(Vcl::crDefault);
}

} // namespace
