#include "platform/services/ScriptedServices.h"

#include <gtest/gtest.h>

#include <stdexcept>

using namespace orvik;

TEST(ScriptedServicesTest, MessageBoxesTakeQueuedAnswersInOrderElseTheirDefaultButton)
{
    struct Case {
        MsgButtons buttons;
        std::optional<MsgResult> queued;
        MsgResult expected;
    };
    const Case cases[] = {
        {MsgButtons::Ok, std::nullopt, MsgResult::Ok},
        {MsgButtons::YesNo, std::nullopt, MsgResult::Yes},
        {MsgButtons::YesNoCancel, std::nullopt, MsgResult::Yes},
        {MsgButtons::Ok, MsgResult::Ok, MsgResult::Ok},
        {MsgButtons::YesNo, MsgResult::Yes, MsgResult::Yes},
        {MsgButtons::YesNo, MsgResult::No, MsgResult::No},
        {MsgButtons::YesNoCancel, MsgResult::No, MsgResult::No},
        {MsgButtons::YesNoCancel, MsgResult::Cancel, MsgResult::Cancel},
    };
    ScriptedMessageService service;
    // Queued all at once: each box must take the next queued answer, not skip or reuse one.
    for (const Case& c : cases)
        if (c.queued) service.queueAnswer(*c.queued);
    for (const Case& c : cases) {
        if (!c.queued) continue;
        EXPECT_EQ(service.show("c", "t", MsgIcon::Question, c.buttons), c.expected);
    }
    for (const Case& c : cases) {
        if (c.queued) continue;
        EXPECT_EQ(service.show("c", "t", MsgIcon::Information, c.buttons), c.expected);
    }
    const auto shown = service.takeShown();
    ASSERT_EQ(shown.size(), std::size(cases));
    for (std::size_t i = 0; i < shown.size(); ++i) {
        EXPECT_EQ(shown[i].answeredByDefault, i >= 5) << i;
        EXPECT_EQ(shown[i].icon, i >= 5 ? MsgIcon::Information : MsgIcon::Question) << i;
    }
    EXPECT_TRUE(service.takeShown().empty());
}

TEST(ScriptedServicesTest, AnAnswerTheBoxDoesNotOfferIsAScriptError)
{
    const std::pair<MsgButtons, MsgResult> misfits[] = {
        {MsgButtons::Ok, MsgResult::Yes},     {MsgButtons::Ok, MsgResult::Cancel},
        {MsgButtons::YesNo, MsgResult::Ok},   {MsgButtons::YesNo, MsgResult::Cancel},
        {MsgButtons::YesNoCancel, MsgResult::Ok},
    };
    for (const auto& [buttons, answer] : misfits) {
        ScriptedMessageService service;
        service.queueAnswer(answer);
        try {
            service.show("ORVIK - Błąd", "Brak danych.", MsgIcon::Error, buttons);
            ADD_FAILURE() << "no error for a misfit answer";
        } catch (const std::runtime_error& error) {
            EXPECT_NE(std::string(error.what()).find("does not fit a message box"), std::string::npos) << error.what();
            EXPECT_NE(std::string(error.what()).find("Brak danych."), std::string::npos) << error.what();
        }
        // The misfit is used up: the next box is not answered by it again.
        EXPECT_EQ(service.show("c", "t", MsgIcon::Information, MsgButtons::Ok), MsgResult::Ok);
    }
}

TEST(ScriptedServicesTest, InputAndFileDialogsTakeQueuedAnswersElseDefaultOrCancel)
{
    ScriptedInputService input;
    input.queueAnswer("Kraków");
    input.queueAnswer("");
    EXPECT_EQ(input.input("ORVIK", "Nazwa stacji:", "domyślna"), "Kraków");
    EXPECT_EQ(input.input("ORVIK", "Nazwa stacji:", "domyślna"), "");
    EXPECT_EQ(input.input("ORVIK", "Nazwa stacji:", "domyślna"), "domyślna");
    EXPECT_EQ(input.asked().size(), 3u);

    ScriptedFileDialogService files;
    const FileDialogOptions project{"ORVIK - zapisz projekt do pliku", "ORVIK Projekt (*.okp)|*.okp", "okp", "", ""};
    files.queuePath("/tmp/dom");
    files.queuePath("");
    files.queuePath("/tmp/dom.okp");
    EXPECT_EQ(files.saveFile(project), std::optional<std::string>("/tmp/dom.okp"));
    EXPECT_EQ(files.openFile(project), std::nullopt);
    EXPECT_EQ(files.openPicture(project), std::optional<std::string>("/tmp/dom.okp"));
    EXPECT_EQ(files.openFile(project), std::nullopt);
}

TEST(ScriptedServicesTest, HelpPrinterAndShellRecordTheirCalls)
{
    ScriptedHelpService help;
    help.showContents();
    help.showContext(300);
    EXPECT_EQ(help.calls(), (std::vector<std::string>{"contents", "context 300"}));

    ScriptedPrinterSetupService printer;
    EXPECT_TRUE(printer.setup());
    EXPECT_EQ(printer.calls(), std::vector<std::string>{"setup"});

    ScriptedShellService shell;
    EXPECT_TRUE(shell.startCalculator());
    shell.setCalculatorResult(false);
    EXPECT_FALSE(shell.startCalculator());
    EXPECT_TRUE(shell.openUrl("https://example.pl"));
    EXPECT_FALSE(shell.openUrl("file:///etc/passwd"));
    shell.setOpenResult(false);
    EXPECT_FALSE(shell.openUrl("https://example.pl"));
    EXPECT_FALSE(shell.openLocalPage("/tmp/strona.html"));
    EXPECT_EQ(shell.calls(), (std::vector<std::string>{"startCalculator", "startCalculator", "openUrl https://example.pl",
                                                      "openUrl file:///etc/passwd", "openUrl https://example.pl",
                                                      "openLocalPage /tmp/strona.html"}));
}
