#include "platform/services/ScriptedServices.h"
#include "platform/services/Services.h"

#include <gtest/gtest.h>

#include <functional>
#include <stdexcept>

using namespace orvik;

TEST(ServicesTest, AMissingServiceIsAProgrammingError)
{
    InstallScriptedServices();
    Services::install(std::unique_ptr<MessageService>{});
    Services::install(std::unique_ptr<InputService>{});
    Services::install(std::unique_ptr<FileDialogService>{});
    Services::install(std::unique_ptr<PrinterSetupService>{});
    Services::install(std::unique_ptr<HelpService>{});
    Services::install(std::unique_ptr<ShellService>{});
    const std::vector<std::function<void()>> accessors = {
        [] { Services::messages(); }, [] { Services::input(); },        [] { Services::files(); },
        [] { Services::printerSetup(); }, [] { Services::help(); }, [] { Services::shell(); },
    };
    for (std::size_t i = 0; i < accessors.size(); ++i) EXPECT_THROW(accessors[i](), std::logic_error) << "accessor " << i;
    EXPECT_THROW(ShowMessage(" - Błąd", "tekst", MsgIcon::Error), std::logic_error);
}

TEST(ServicesTest, PrintJobsGoToTheSystemPrinterUnlessAScriptSendsOneIntoAFile)
{
    Services::install(std::unique_ptr<PrintJobService>{});
    EXPECT_EQ(Services::printJobs().nextJob().pdfFile, "");

    ScriptedPrintJobService& scripted = *InstallScriptedServices().printJobs;
    EXPECT_EQ(Services::printJobs().nextJob().pdfFile, "");
    scripted.sendNextJobTo("/tmp/raport.pdf");
    EXPECT_EQ(Services::printJobs().nextJob().pdfFile, "/tmp/raport.pdf");
    EXPECT_EQ(Services::printJobs().nextJob().pdfFile, "");
    EXPECT_EQ(scripted.jobs().size(), 3u);
}

TEST(ServicesTest, InstallingReplacesTheServiceInUse)
{
    const ScriptedServices first = InstallScriptedServices();
    const ScriptedServices second = InstallScriptedServices();
    EXPECT_EQ(&Services::messages(), second.messages);
    EXPECT_EQ(&Services::input(), second.input);
    EXPECT_EQ(&Services::files(), second.files);
    EXPECT_EQ(&Services::printerSetup(), second.printerSetup);
    EXPECT_EQ(&Services::printJobs(), second.printJobs);
    EXPECT_EQ(&Services::help(), second.help);
    EXPECT_EQ(&Services::shell(), second.shell);
    EXPECT_NE(first.messages, second.messages);
}

TEST(ServicesTest, ShowMessageCaptionIsTheProgramNameAndTheTopic)
{
    const ScriptedServices scripted = InstallScriptedServices();
    scripted.messages->queueAnswer(MsgResult::No);
    EXPECT_EQ(ShowMessage(" - Usunąć?", "Czy usunąć stację?", MsgIcon::Question, MsgButtons::YesNo), MsgResult::No);
    EXPECT_EQ(ShowMessage(" - Błąd", "Brak danych.", MsgIcon::Error), MsgResult::Ok);

    const auto shown = scripted.messages->takeShown();
    ASSERT_EQ(shown.size(), 2u);
    EXPECT_EQ(shown[0].caption, "ORVIK - Usunąć?");
    EXPECT_EQ(shown[0].text, "Czy usunąć stację?");
    EXPECT_EQ(shown[0].icon, MsgIcon::Question);
    EXPECT_EQ(shown[0].buttons, MsgButtons::YesNo);
    EXPECT_EQ(shown[1].caption, "ORVIK - Błąd");
    EXPECT_EQ(shown[1].icon, MsgIcon::Error);
    EXPECT_EQ(shown[1].buttons, MsgButtons::Ok);
}
