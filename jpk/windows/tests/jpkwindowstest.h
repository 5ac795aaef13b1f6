#pragma once
// What the JPK window tests share: the book windows' store in memory with the real Polish texts,
// a dialog service that plays a script of modal windows in order (each step names the window it
// expects and acts on it as the user would), answers message boxes and save choosers from lists,
// and books of 2019 stored with their company and VAT entries.
#include "foundation/windows/tests/modalanswer.h"
#include "ledger/model/customer.h"
#include "ledger/model/vatitem.h"
#include "ledger/model/vatitemslist.h"
#include "ledger/model/vatrecord.h"
#include "ledger/windows/tests/booktestfixture.h"

#include <QByteArray>
#include <QCoreApplication>
#include <QString>
#include <QStringList>

#include <deque>
#include <functional>
#include <utility>

namespace Jpkwndtest {

class TJpkScriptedDialogs : public Vcl::TDialogService {
public:
    using TStep = std::function<void(Vcl::TForm&)>;

    TJpkScriptedDialogs() : FPrevious(Vcl::SetDialogService(this)) {}
    ~TJpkScriptedDialogs() override { Vcl::SetDialogService(FPrevious); }

    int MessageBox(const QString& text, const QString&, unsigned flags) override
    {
        Boxes << text;
        BoxFlags << flags;
        if (BoxAnswers.empty())
            return Vcl::IDYES;
        const int answer = BoxAnswers.front();
        BoxAnswers.pop_front();
        return answer;
    }
    // The next step of the script; a window the script does not expect is closed unanswered.
    Vcl::TModalResult ShowModal(Vcl::TForm& form) override
    {
        Modal << form.Name();
        return AnswerModal(form, [this](Vcl::TForm& shown) {
            QCoreApplication::processEvents();
            if (Steps.empty()) {
                ADD_FAILURE() << "unexpected window " << shown.Name().toStdString();
                return;
            }
            auto [name, step] = std::move(Steps.front());
            Steps.pop_front();
            EXPECT_EQ(shown.Name(), name);
            if (shown.Name() == name && step)
                step(shown);
        });
    }
    bool ChooseOpenFile(Vcl::TFileChoice&) override { return false; }
    // The next answer: a path, or an empty one for a cancelled chooser.
    bool ChooseSaveFile(Vcl::TFileChoice& choice) override
    {
        SaveChoices << choice;
        if (SaveAnswers.isEmpty() || SaveAnswers.front().isEmpty()) {
            if (!SaveAnswers.isEmpty())
                SaveAnswers.pop_front();
            return false;
        }
        choice.FileName = SaveAnswers.takeFirst();
        return true;
    }

    void Then(const QString& name, TStep step = {}) { Steps.emplace_back(name, std::move(step)); }

    QStringList Boxes;
    QList<unsigned> BoxFlags;
    std::deque<int> BoxAnswers;
    QStringList Modal;
    std::deque<std::pair<QString, TStep>> Steps;
    QStringList SaveAnswers;
    QList<Vcl::TFileChoice> SaveChoices;

private:
    Vcl::TDialogService* FPrevious;
};

struct TJpkVatLine {
    double Rate;
    int64_t Net;
    int64_t Vat;
};

class JpkWindowsFixture : public BookWindowsFixture {
protected:
    void SetUp() override;
    void TearDown() override;

    // A book of the year with every month open, its company filled and, when `vat`, settling
    // VAT; returns its id.
    uint32_t StoreJpkBook(int year, bool vat = true, const char* company = "Piekarnia Łęcka Sp. z o.o.",
                          const std::function<void(Qmdataspace::TBook&)>& fill = {});
    // A sale (qualification 1) or a purchase (1024) of the month with one VAT line per rate.
    static void AddVatEntry(Qmdataspace::TBook& book, int month, int day, unsigned qualification,
                            std::initializer_list<TJpkVatLine> lines);
    // The taxpayer of the settings, a partnership with a valid NIP unless changed.
    static void SetSettingsTaxpayer(const QString& nip);

    // The check of a saved file against the published schema; empty when valid.
    static QString SchemaErrors(const QString& file, const char* schema);
    static QByteArray FileBytes(const QString& path);
    // The file's permission bits (e.g. 0600); -1 when it cannot be read.
    static int JpkFileMode(const QString& path);
    static void Screenshot(QWidget& window, const char* name);

    TJpkScriptedDialogs script;
    QString FolderPath;

private:
    QString FSavedTaxOffice;
    QString FSavedCompany[6];
    bool FSavedPartnership = false;
};

} // namespace Jpkwndtest
