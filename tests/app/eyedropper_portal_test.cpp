/*
 * Tests the eyedropper on a desktop whose screen cannot be read, where a press must hand the pick
 * to a colour portal on a private bus instead of grabbing the mouse. The fixture's SetUp does
 * nothing: each test calls start, which sets up the scripted platform (unreadable screen, the
 * portal, and a screen reader that counts its calls), optionally puts a FakeColourPortal on the
 * bus, and only then builds the window. idle keeps the eyedropper's resting picture so tests can
 * see it lifted and restored, and results are awaited with qWaitFor because the portal answers
 * asynchronously.
 */
#include "colour/colour_tools.h"
#include "desktop/colour_portal.h"
#include "support/private_bus.h"
#include "support/window_fixture.h"
#include "widgets/canvas_widget.h"
#include "widgets/colour_picker.h"

#include <QTest>

namespace {

using namespace std::chrono_literals;
using Behaviour = FakeColourPortal::Behaviour;

const QString kRefusal = QStringLiteral("此桌面不允许读取屏幕颜色，也没有可用的取色服务");

// The main window on a desktop that does not let programs read the screen,
// with its colour picker (or none) on a private bus.
class DesktopEyedropper : public WindowTest {
protected:
    void start(bool withPortal)
    {
        // A failure starting the private bus is reported first, since every later check would fail
        // for that reason.
        ASSERT_TRUE(bus.failure().isEmpty()) << bus.failure().toStdString();
        if (withPortal)
            fake = std::make_unique<FakeColourPortal>(bus);
        platform.screenCanBeRead = false;
        platform.colourPortal = &portal;
        platform.screen = [this] {
            ++screenReads;
            // A fixed colour, with every call counted, so a screenReads of zero proves that
            // nothing was sampled from the screen.
            return ColourValue{0x0A0B0C};
        };
        WindowTest::SetUp();
        settle();
        // Captured after settling, as the picture the eyedropper shows at rest.
        idle = window->c.eyedropper->picture();
    }
    void SetUp() override {}

    void press()
    {
        QTest::mousePress(window->c.eyedropper, Qt::LeftButton, {}, {5, 5});
        QTest::mouseRelease(window->c.eyedropper, Qt::LeftButton, {}, {5, 5});
    }
    bool waitFor(const std::function<bool()>& done) { return QTest::qWaitFor(done, 5000); }
    std::vector<ColourValue> pickerColours() const
    {
        std::vector<ColourValue> colours;
        for (const ColourPicker* picker : window->findChildren<ColourPicker*>())
            colours.push_back(picker->colour());
        return colours;
    }
    ColourValue swatch() const { return window->c.sampleSwatch->canvas().background(); }

    PrivateBus bus;
    std::unique_ptr<FakeColourPortal> fake;
    // Both timeouts are 400 ms, well inside waitFor's 5000 ms, so a portal that stays silent is
    // given up on within one wait.
    ColourPortal portal{bus.connect(), ColourPortal::Timeouts{400ms, 400ms}};
    int screenReads = 0;
    QImage idle;
};

} // namespace

TEST_F(DesktopEyedropper, APressAsksTheDesktopAndShowsItsColourAsADragWould)
{
    start(true);
    fake->results = {{"color", FakeColourPortal::Colour(0.2, 0.4, 0.6)}};
    // The portal's fractions 0.2, 0.4 and 0.6 times 255 give 51, 102 and 153.
    const ColourValue picked = ColourFromRgb(51, 102, 153);
    const std::vector<ColourValue> before = pickerColours();
    CanvasWidget& dropper = *window->c.eyedropper;
    ASSERT_TRUE(dropper.isEnabled());

    QTest::mousePress(&dropper, Qt::LeftButton, {}, {5, 5});
    // No drag: nothing grabbed, the desktop does the picking.
    EXPECT_FALSE(window->colourTools->eyedropperActive());
    EXPECT_EQ(QWidget::mouseGrabber(), nullptr);
    EXPECT_NE(dropper.picture(), idle); // lifted while the desktop's picker is open
    QTest::mouseRelease(&dropper, Qt::LeftButton, {}, {5, 5});
    // A second press before the answer asks nothing more.
    press();

    ASSERT_TRUE(waitFor([&] { return swatch() == picked; }));
    const ColourValue middle = window->c.shadeStrip->canvas().pixel(156, 20);
    // Each 8-bit channel of the shade strip's middle pixel must lie within 3 of the picked colour.
    for (int shift : {0, 8, 16})
        EXPECT_NEAR((middle >> shift) & 0xFF, (picked >> shift) & 0xFF, 3);
    EXPECT_EQ(pickerColours(), before);
    EXPECT_EQ(dropper.picture(), idle);
    EXPECT_TRUE(dropper.isEnabled());
    // The second press while a pick was pending made no extra call.
    EXPECT_EQ(fake->calls, 1);
    EXPECT_EQ(screenReads, 0);

    // The next press picks again.
    fake->results = {{"color", FakeColourPortal::Colour(1, 1, 0)}};
    press();
    ASSERT_TRUE(waitFor([&] { return swatch() == ColourFromRgb(255, 255, 0); }));
    EXPECT_EQ(fake->calls, 2);
}

TEST_F(DesktopEyedropper, ACancelledPickChangesNothing)
{
    start(true);
    // A non-zero response, which this test treats as the user cancelling the pick.
    fake->response = 1;
    window->colourTools->showSample(0x203040);
    const std::vector<ColourValue> before = pickerColours();
    const ColourValue stripMiddle = window->c.shadeStrip->canvas().pixel(156, 20);
    press();
    ASSERT_TRUE(waitFor([&] { return window->c.eyedropper->picture() == idle; }));
    EXPECT_EQ(fake->calls, 1);
    EXPECT_EQ(swatch(), 0x203040);
    EXPECT_EQ(window->c.shadeStrip->canvas().pixel(156, 20), stripMiddle);
    EXPECT_EQ(pickerColours(), before);
    EXPECT_TRUE(window->c.eyedropper->isEnabled());
    // It still says how to use it, not why it cannot be.
    EXPECT_FALSE(window->c.eyedropper->toolTip().isEmpty());
    EXPECT_NE(window->c.eyedropper->toolTip(), kRefusal);
}

TEST_F(DesktopEyedropper, APortalThatDoesNotAnswerDisablesTheEyedropper)
{
    // Each silent behaviour gets a fresh window and fake from start, and both are released at the
    // end of the loop body.
    for (const Behaviour silence : {Behaviour::NeverReply, Behaviour::NeverRespond, Behaviour::Error}) {
        SCOPED_TRACE(static_cast<int>(silence));
        start(true);
        fake->behaviour = silence;
        window->colourTools->showSample(0x203040);
        press();
        ASSERT_TRUE(waitFor([&] { return !window->c.eyedropper->isEnabled(); }));
        EXPECT_EQ(window->c.eyedropper->toolTip(), kRefusal);
        EXPECT_NE(window->c.eyedropper->picture(), idle);
        // Instead of sampling black, nothing is sampled at all.
        EXPECT_EQ(swatch(), 0x203040);
        EXPECT_EQ(screenReads, 0);
        // The window goes before the fake portal it was talking to.
        window.reset();
        fake.reset();
    }
}

TEST_F(DesktopEyedropper, WithoutAPortalTheEyedropperIsDisabledFromTheStart)
{
    start(false);
    ASSERT_TRUE(waitFor([&] { return !window->c.eyedropper->isEnabled(); }));
    EXPECT_EQ(window->c.eyedropper->toolTip(), kRefusal);
    // Calling the handler directly bypasses the disabled widget, and it still neither asks the
    // desktop nor starts a drag.
    window->colourTools->onEyedropperPressed();
    EXPECT_EQ(platform.desktopColourPicks, 0);
    EXPECT_FALSE(window->colourTools->eyedropperActive());
    EXPECT_EQ(QWidget::mouseGrabber(), nullptr);
}

// The plain WindowTest fixture's screen is readable, so a press starts a drag and the release
// samples it without any desktop pick.
TEST_F(WindowTest, AReadableScreenNeverAsksTheDesktop)
{
    settle();
    window->colourTools->onEyedropperPressed();
    EXPECT_TRUE(window->colourTools->eyedropperActive());
    window->colourTools->onEyedropperReleased({300, 60});
    // Anything the release queued has run by now.
    QCoreApplication::sendPostedEvents();
    QCoreApplication::processEvents();
    EXPECT_EQ(platform.desktopColourPicks, 0);
    EXPECT_TRUE(window->c.eyedropper->isEnabled());
}
