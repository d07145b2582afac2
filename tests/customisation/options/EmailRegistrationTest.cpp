/*
 * Drives the mail popup from typed text to the row the web server stores, and checks what the
 * profile, the label, the request and the log each hold of the address. Web settings go in before
 * Register, which opens the menu and submits in one go.
 */
#include "customisation/options/EmailRegistration.h"

#include "OptionsTest.h"
#include "common/DateTime.h"
#include "common/Encription.h"
#include "server/ServerProcess.h"
#include "server/web/SqlDatabase.h"
#include "support/LoopbackPeer.h"

using namespace TQ_SnowboardGame::UI;
using testing::ElementsAre;

namespace {

class EmailRegistrationTest : public OptionsTest {
protected:
    void StartServer() {
        m_server.emplace(TempFolder() + "/server");
        Settings::Load(m_server->ClientSettingsFile());
        // Set after Load, so that this timeout stands whatever the loaded file holds.
        Settings::Set("web.timeoutSeconds", 100.0);
    }

    void Register(std::string_view address) {
        Open();
        Click("PROFILES_BTN");
        Click("BTN_MAIL");
        Enter(address);
    }

    // Reads the server's own database file, so a row here shows that the request arrived and was
    // understood.
    std::vector<std::string> Registered() const {
        std::vector<std::string> addresses;
        SqlDatabase(TempFolder() + "/server/web.sqlite").Run("SELECT email FROM emails", {}, [&](auto& row) {
            addresses.push_back(row.Text(0));
        });
        return addresses;
    }

    std::optional<ServerProcess> m_server;
};

TEST_F(EmailRegistrationTest, TheRequestHasFiveFieldsWhateverTheyHold) {
    Settings::Set("web.hashKey", "123456");
    const std::string end = Encription::Md5Sum("device123456") + "#" + DateTime::Now().ToShortDateString();
    // '#' separates the fields, so it is taken out of the values: "dev#ice" becomes "device",
    // which is also what the hash covers. The first address goes to lower case, the second keeps
    // its capitals, and an empty one still holds its place.
    EXPECT_EQ(EmailRegistration::FormatEmailData("dev#ice", "Zo#ey@Example.org", ""),
              "device#zoey@example.org##" + end);
    EXPECT_EQ(EmailRegistration::FormatEmailData("device", "", "Zo#ey@Example.org"), "device##Zoey@Example.org#" + end);
}

TEST_F(EmailRegistrationTest, AnAddressReachesTheServerAndNeverTheLog) {
    StartServer();
    Register("Snow#Fox@Example.org|");
    EXPECT_EQ(Profile().playerEmail, "Snow#Fox@Example.org");
    EXPECT_EQ(Label("PLAYER_EMAIL"), "SNOW#FOX@EXAMPLE.ORG");

    ASSERT_TRUE(AwaitReal([&] { return WasLogged("Response time"); }));
    EXPECT_THAT(Registered(), ElementsAre("snowfox@example.org"));
    // The '#' is lost on the way, so the search is for what follows it, as typed, as sent and as
    // shown on the label.
    for (const char* spelling : {"Fox@", "fox@", "FOX@"})
        EXPECT_FALSE(WasLogged(spelling));
}

TEST_F(EmailRegistrationTest, AReplyThatComesAfterTheScreenIsLeftReachesNobody) {
    const LoopbackPeer silent(std::nullopt);
    Settings::Set("web.host", silent.Url());
    Settings::Set("web.hashKey", "123456");
    Settings::Set("web.requestKey", std::string(Encription::kKeyLength, 'k'));
    Settings::Set("web.requestIv", std::string(Encription::kIvLength, 'v'));
    Settings::Set("web.timeoutSeconds", 1.5);

    Register("zoey@example.org");
    // Twice the 1.5-second timeout, so the request ends while the main menu is on show.
    const auto timedOut = std::chrono::steady_clock::now() + std::chrono::seconds(3);
    Click("BTN_BACK");
    AwaitScene("main_menu");
    ASSERT_TRUE(AwaitReal([&] { return std::chrono::steady_clock::now() > timedOut; }));
    EXPECT_FALSE(WasLogged("Response time"));
    EXPECT_EQ(Profile().playerEmail, "zoey@example.org");
}

TEST_F(EmailRegistrationTest, WithoutKeysAGoodAddressIsKeptAndABadOneAskedForAgain) {
    Register("zoey@");
    EXPECT_EQ(Profile().playerEmail, "");
    Click("BTN_YES");
    Enter("zoey@example.org");
    EXPECT_EQ(Profile().playerEmail, "zoey@example.org");
    EXPECT_FALSE(WasLogged("Response time"));
}

} // namespace
