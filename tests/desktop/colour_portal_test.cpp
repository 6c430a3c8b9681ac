/*
 * Tests the colour portal client against a fake portal served on a private bus. Each portal test
 * builds a ColourPortal on a fresh connection with short timeouts, calls pick or probe with a
 * context object and a callback, and runs the Qt event loop until the callback answers.
 * Table-driven cases set the fake's behaviour, response code and results, then check the single
 * outcome and what the fake was sent. The channel-to-colour conversion and the screen-readability
 * rule are tested as plain functions with no bus.
 */
#include "desktop/colour_portal.h"
#include "desktop/qt_platform.h"
#include "support/private_bus.h"

#include <QTest>
#include <cmath>
#include <gtest/gtest.h>
#include <limits>
#include <memory>
#include <optional>

namespace {

using namespace std::chrono_literals;
using Behaviour = FakeColourPortal::Behaviour;
using Outcome = DesktopColour::Outcome;

// Short enough to keep the tests quick, long enough for a loaded machine's bus.
const ColourPortal::Timeouts kTimeouts{400ms, 400ms};

// The fixture owns one private bus and one context object, and every portal a test builds connects
// to that bus.
class ColourPortalTest : public ::testing::Test {
protected:
    // Stops the test at once with the bus's own message when the private bus failed to start,
    // since otherwise every later step would only time out.
    void SetUp() override { ASSERT_TRUE(bus.failure().isEmpty()) << bus.failure().toStdString(); }

    // One pick through a portal reached over the private bus; waits well past the timeouts.
    std::vector<DesktopColour> pickOnce()
    {
        // A new portal and connection for each call, with both timeouts at 400 ms.
        const ColourPortal portal(bus.connect(), kTimeouts);
        std::vector<DesktopColour> answers;
        portal.pick(&context, [&answers](DesktopColour answer) { answers.push_back(answer); });
        // The 5000 ms wait lies well past the two 400 ms timeouts, so rows where the fake never
        // replies or never responds still get their Failed answer in time.
        EXPECT_TRUE(QTest::qWaitFor([&] { return !answers.empty(); }, 5000));
        // The extra 100 ms lets a duplicate callback arrive, so callers that expect exactly one
        // answer can catch a second one.
        QTest::qWait(100); // a second answer would come now
        return answers;
    }

    // Same pattern as pickOnce; the optional stays empty, and is returned empty, if the callback
    // never runs.
    std::optional<bool> probeOnce()
    {
        const ColourPortal portal(bus.connect(), kTimeouts);
        std::optional<bool> offered;
        portal.probe(&context, [&offered](bool answer) { offered = answer; });
        EXPECT_TRUE(QTest::qWaitFor([&] { return offered.has_value(); }, 5000));
        return offered;
    }

    PrivateBus bus;
    QObject context;
};

} // namespace

// Response code 0 with a "color" result picks; 1 cancels; 2 fails. A success with no colour, or
// with a colour that is not the portal's colour type, also fails, as do an error, no reply, and a
// reply with no response. Channels scale by 255: 0.2, 0.4, 0.6 give 51, 102, 153, and 0.5 gives
// 127.5, which rounds to 128.
TEST_F(ColourPortalTest, PickAnswers)
{
    const struct {
        const char* name;
        Behaviour behaviour;
        uint response;
        QVariantMap results;
        Outcome outcome;
        // Compared only when the outcome is Picked; the other rows leave it 0.
        ColourValue colour;
    } table[] = {
        {"a colour",
         Behaviour::Respond,
         0,
         {{"color", FakeColourPortal::Colour(0.2, 0.4, 0.6)}},
         Outcome::Picked,
         ColourFromRgb(51, 102, 153)},
        {"an old portal's own request path",
         Behaviour::RespondElsewhere,
         0,
         {{"color", FakeColourPortal::Colour(1, 0.5, 0)}},
         Outcome::Picked,
         ColourFromRgb(255, 128, 0)},
        {"a cancel", Behaviour::Respond, 1, {}, Outcome::Cancelled, 0},
        {"an ended interaction", Behaviour::Respond, 2, {}, Outcome::Failed, 0},
        {"success without a colour", Behaviour::Respond, 0, {}, Outcome::Failed, 0},
        {"a colour of the wrong type",
         Behaviour::Respond,
         0,
         {{"color", QStringLiteral("#ff0000")}},
         Outcome::Failed,
         0},
        {"an error", Behaviour::Error, 0, {}, Outcome::Failed, 0},
        {"no reply", Behaviour::NeverReply, 0, {}, Outcome::Failed, 0},
        {"a reply but no response", Behaviour::NeverRespond, 0, {}, Outcome::Failed, 0},
    };
    // A fresh fake for each row, so its call count and recorded options start from nothing and it
    // leaves the bus at the end of the row.
    for (const auto& row : table) {
        SCOPED_TRACE(row.name);
        FakeColourPortal fake(bus);
        fake.behaviour = row.behaviour;
        fake.response = row.response;
        fake.results = row.results;
        const std::vector<DesktopColour> answers = pickOnce();
        ASSERT_EQ(answers.size(), 1u);
        EXPECT_EQ(answers[0].outcome, row.outcome);
        if (row.outcome == Outcome::Picked) {
            EXPECT_EQ(answers[0].colour, row.colour);
        }
        // Whatever the outcome, the fake saw exactly one call, with an empty parent window and a
        // handle token carrying the expected prefix.
        EXPECT_EQ(fake.calls, 1);
        EXPECT_EQ(fake.parentWindow, QString());
        EXPECT_TRUE(
            fake.options.value(QStringLiteral("handle_token")).toString().startsWith(QLatin1String("tinterra")));
    }
}

// Nothing serves the portal on the bus, yet the pick still answers exactly once, with Failed.
TEST_F(ColourPortalTest, NoPortalOnTheBusFails)
{
    const std::vector<DesktopColour> answers = pickOnce();
    ASSERT_EQ(answers.size(), 1u);
    EXPECT_EQ(answers[0].outcome, Outcome::Failed);
}

// One portal picks twice; each pick must send its own handle token, and the second must still get
// its colour.
TEST_F(ColourPortalTest, EachPickHasItsOwnRequest)
{
    FakeColourPortal fake(bus);
    fake.results = {{"color", FakeColourPortal::Colour(0, 0, 1)}};
    const ColourPortal portal(bus.connect(), kTimeouts);
    std::vector<DesktopColour> answers;
    QStringList tokens;
    for (int i = 0; i < 2; ++i) {
        portal.pick(&context, [&answers](DesktopColour answer) { answers.push_back(answer); });
        // Waits for answer i + 1, so the token read next belongs to the pick that just finished.
        ASSERT_TRUE(QTest::qWaitFor([&] { return answers.size() == std::size_t(i + 1); }, 5000));
        tokens << fake.options.value(QStringLiteral("handle_token")).toString();
    }
    EXPECT_NE(tokens[0], tokens[1]);
    EXPECT_EQ(answers[1].colour, ColourFromRgb(0, 0, 255));
}

// The fake takes the call and never responds, so only the response timeout could answer. The owner
// goes away before that timeout, and no callback may follow.
TEST_F(ColourPortalTest, AContextThatGoesTakesItsPickAlong)
{
    FakeColourPortal fake(bus);
    fake.behaviour = Behaviour::NeverRespond;
    const ColourPortal portal(bus.connect(), kTimeouts);
    int answers = 0;
    auto owner = std::make_unique<QObject>();
    portal.pick(owner.get(), [&answers](DesktopColour) { ++answers; });
    ASSERT_TRUE(QTest::qWaitFor([&] { return fake.calls == 1; }, 5000));
    owner.reset();
    // Twice the 400 ms response timeout, 800 ms, so a timeout answer would certainly have fired.
    QTest::qWait(2 * kTimeouts.response.count());
    EXPECT_EQ(answers, 0);
}

// PickColor counts as offered from version 2 on. Version 1, or no portal at all, answers false.
TEST_F(ColourPortalTest, ProbeAnswers)
{
    const struct {
        const char* name;
        bool portal;
        uint version;
        bool offered;
    } table[] = {
        {"PickColor offered", true, 2, true},
        {"a later version", true, 3, true},
        {"a version before PickColor", true, 1, false},
        {"no portal", false, 2, false},
    };
    for (const auto& row : table) {
        SCOPED_TRACE(row.name);
        // Left null when the row has no portal, so nothing answers on the bus.
        std::unique_ptr<FakeColourPortal> fake;
        if (row.portal) {
            fake = std::make_unique<FakeColourPortal>(bus);
            fake->version = row.version;
        }
        EXPECT_EQ(probeOnce(), std::optional<bool>(row.offered));
    }
}

// Both calls must still call back, with false and Failed, when the connection never reached a bus.
TEST_F(ColourPortalTest, ABusThatIsNotThereAnswersToo)
{
    // A connection that never connected, as on a desktop without a session bus.
    const ColourPortal portal(QDBusConnection(QStringLiteral("tinterra-no-such-bus")), kTimeouts);
    std::optional<bool> offered;
    std::optional<DesktopColour> picked;
    portal.probe(&context, [&offered](bool answer) { offered = answer; });
    portal.pick(&context, [&picked](DesktopColour answer) { picked = answer; });
    EXPECT_TRUE(QTest::qWaitFor([&] { return offered && picked; }, 5000));
    ASSERT_TRUE(offered);
    ASSERT_TRUE(picked);
    EXPECT_FALSE(*offered);
    EXPECT_EQ(picked->outcome, Outcome::Failed);
}

// Each channel is scaled by 255 and rounded: 0.5, 0.2 and 0.8 give 128, 51 and 204. Values are
// clamped to the range, so -0.5 gives 0 and 1.5 gives 255, and NaN gives 0.
TEST(ColourFromPortalChannels, RoundsAndClamps)
{
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const struct {
        double red, green, blue;
        ColourValue colour;
    } table[] = {
        {0, 0, 0, 0x000000},
        {1, 1, 1, 0xFFFFFF},
        {0.5, 0.2, 0.8, ColourFromRgb(128, 51, 204)},
        {-0.5, 1.5, nan, ColourFromRgb(0, 255, 0)},
    };
    for (const auto& row : table)
        EXPECT_EQ(ColourFromPortalChannels(row.red, row.green, row.blue), row.colour)
            << row.red << " " << row.green << " " << row.blue;
}

// The xcb platform can read the screen only outside a Wayland session. Any wayland platform name
// cannot, even without the session flag. Windows can, and so can offscreen, even inside a Wayland
// session.
TEST(ScreenReadableOn, WaylandHidesTheScreen)
{
    const struct {
        const char* platform;
        bool waylandSession;
        bool readable;
    } table[] = {
        {"xcb", false, true},      {"xcb", true, false},     {"wayland", true, false},  {"wayland-egl", true, false},
        {"wayland", false, false}, {"windows", false, true}, {"offscreen", true, true},
    };
    for (const auto& row : table)
        EXPECT_EQ(ScreenReadableOn(QString::fromLatin1(row.platform), row.waylandSession), row.readable)
            << row.platform << " " << row.waylandSession;
}
