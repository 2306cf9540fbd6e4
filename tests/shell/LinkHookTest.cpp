/*
 * Tests for the hook that turns web addresses in a RichTextBox into links. Each test hooks a box
 * with HookRichTextLinks, either before or after its text is set, then sends mouse events straight
 * to the box's viewport. The FakeDesktop records each address the hook opens in openedUrls, which
 * the tests compare. LinkAddressToOpen decides which text counts as an address that opens.
 * UnhookRichTextLinks must remove the links and their look and stop any further opening.
 */
#include "modRTB.h"

#include "FakeDesktop.h"
#include "RichTextBox.h"

#include <QMouseEvent>
#include <QTextBlock>
#include <QTextCursor>
#include <QTest>

#include <gtest/gtest.h>

namespace {

// Each test gets its own shown box. Teardown unhooks the box, and the second box if a test made
// one, even when the test already unhooked it; unhooking twice is shown below to do nothing.
class LinkHook : public ::testing::Test {
protected:
    void SetUp() override { box = makeBox(); }
    void TearDown() override
    {
        UnhookRichTextLinks(box.get());
        if (second)
            UnhookRichTextLinks(second.get());
    }

    // The box is sized and shown so its text is laid out; cursorRect and anchorAt give nothing
    // useful on an unlaid viewport.
    static std::unique_ptr<RichTextBox> makeBox()
    {
        auto b = std::make_unique<RichTextBox>();
        b->resize(600, 300);
        b->show();
        return b;
    }

    // The point on screen of the character at pos.
    static QPoint pointAt(RichTextBox& b, int pos)
    {
        QTextCursor c(b.document());
        c.setPosition(pos);
        // A cursor rectangle sits on the gap before the character, so its centre is moved 2 pixels
        // right to land inside the character at pos.
        return b.cursorRect(c).center() + QPoint(2, 0);
    }

    static void send(RichTextBox& b, QEvent::Type type, Qt::MouseButton button, QPoint at)
    {
        // A move carries no held buttons; a press or release carries its own button.
        QMouseEvent e(type, at, b.viewport()->mapToGlobal(at), button,
                      type == QEvent::MouseMove ? Qt::NoButton : button, Qt::NoModifier);
        // The event is sent directly, so it is handled before send returns and needs no event
        // loop.
        QCoreApplication::sendEvent(b.viewport(), &e);
    }

    FakeDesktop desk;
    std::unique_ptr<RichTextBox> box;
    std::unique_ptr<RichTextBox> second;
    // Passed as the hook's second argument in every test.
    QWidget parent;
};

const QString Report = QStringLiteral("Visit https://www.vorlaine.example/page for more.");
// "Visit " takes positions 0 to 5, so position 10 is the s of https.
constexpr int LinkPos = 10; // inside the address

} // namespace

TEST_F(LinkHook, LeftClickOpensTheAddressOnceAndStillReachesTheBox)
{
    box->setText(Report);
    HookRichTextLinks(box.get(), &parent);
    // The insertion point starts at 0, so a position past 5 afterwards can only come from the
    // click.
    box->setSelStart(0);
    send(*box, QEvent::MouseButtonPress, Qt::LeftButton, pointAt(*box, LinkPos));
    // A single entry after both press and release shows the address opens on one of them, not
    // both.
    send(*box, QEvent::MouseButtonRelease, Qt::LeftButton, pointAt(*box, LinkPos));
    EXPECT_EQ(desk.openedUrls, QStringList{QStringLiteral("https://www.vorlaine.example/page")});
    // The box moved its insertion point to the click, as for any click.
    EXPECT_GT(box->textCursor().position(), 5);
}

TEST_F(LinkHook, MovingOverOrRightClickingOpensNothing)
{
    box->setText(Report);
    HookRichTextLinks(box.get(), &parent);
    send(*box, QEvent::MouseMove, Qt::NoButton, pointAt(*box, LinkPos));
    send(*box, QEvent::MouseButtonPress, Qt::RightButton, pointAt(*box, LinkPos));
    // Position 2 is inside "Visit", outside the address.
    send(*box, QEvent::MouseButtonPress, Qt::LeftButton, pointAt(*box, 2)); // plain text
    EXPECT_TRUE(desk.openedUrls.isEmpty());
}

TEST_F(LinkHook, TextAddedAfterTheHookIsLinkedToo)
{
    HookRichTextLinks(box.get(), &parent);
    box->setSelText(QStringLiteral("Site: www.vorlaine.example\r\n"));
    // Position 9 is the dot after "www" in the address, which has no scheme; the opened address
    // gains https.
    send(*box, QEvent::MouseButtonPress, Qt::LeftButton, pointAt(*box, 9));
    EXPECT_EQ(desk.openedUrls, QStringList{QStringLiteral("https://www.vorlaine.example")});
}

TEST_F(LinkHook, SentencePunctuationIsNotPartOfTheAddress)
{
    HookRichTextLinks(box.get(), &parent);
    box->setSelText(QStringLiteral("See http://www.vorlaine.example."));
    // Position 8 is the colon of "http:"; the closing full stop is left out of the opened address.
    send(*box, QEvent::MouseButtonPress, Qt::LeftButton, pointAt(*box, 8));
    EXPECT_EQ(desk.openedUrls, QStringList{QStringLiteral("http://www.vorlaine.example")});
}

TEST_F(LinkHook, OnlyWebAddressesAreOpened)
{
    // A web scheme is kept as given and a bare www address gets https; other schemes, a scheme
    // alone, empty text and a plain word all give nothing.
    EXPECT_EQ(LinkAddressToOpen(QStringLiteral("https://a.example/x")), QStringLiteral("https://a.example/x"));
    EXPECT_EQ(LinkAddressToOpen(QStringLiteral("www.a.example")), QStringLiteral("https://www.a.example"));
    for (const char* bad : {"file:///etc/passwd", "javascript:alert(1)", "mailto:a@b.example", "ftp://a.example",
                            "http://", "", "Vorlaine"})
        EXPECT_TRUE(LinkAddressToOpen(QString::fromLatin1(bad)).isEmpty()) << bad;

    // A typed name that looks like a script address is never opened.
    box->setText(QStringLiteral("Name: javascript:alert(1) file:///etc/passwd"));
    HookRichTextLinks(box.get(), &parent);
    // Position 12 falls inside "javascript" and 30 on the colon of "file:".
    send(*box, QEvent::MouseButtonPress, Qt::LeftButton, pointAt(*box, 12));
    send(*box, QEvent::MouseButtonPress, Qt::LeftButton, pointAt(*box, 30));
    EXPECT_TRUE(desk.openedUrls.isEmpty());
}

// What would open nothing is not shown as a link: no link colour, no
// underline, no link under the pointer; an address beside it still is.
TEST_F(LinkHook, OnlyAddressesThatOpenAreShownAsLinks)
{
    const QString notLinks[] = {QStringLiteral("http://,"), QStringLiteral("https://"), QStringLiteral("www."),
                                QStringLiteral("http://;x"), QStringLiteral("(www.)")};
    for (const QString& text : notLinks) {
        SCOPED_TRACE(text.toStdString());
        const QString line = QStringLiteral("Name: Kim ") + text + QStringLiteral(" Lee, see https://a.example");
        box->setText(line);
        HookRichTextLinks(box.get(), &parent);
        const int at = static_cast<int>(line.indexOf(text)) + 1;
        EXPECT_TRUE(box->anchorAt(pointAt(*box, at)).isEmpty());
        QTextCursor c(box->document());
        c.setPosition(at + 1);
        EXPECT_FALSE(c.charFormat().isAnchor());
        EXPECT_FALSE(c.charFormat().fontUnderline());
        send(*box, QEvent::MouseButtonPress, Qt::LeftButton, pointAt(*box, at));
        EXPECT_TRUE(desk.openedUrls.isEmpty());
        // Three characters in puts the point inside "https".
        const int address = static_cast<int>(line.indexOf(QStringLiteral("https://a.example"))) + 3;
        EXPECT_EQ(box->anchorAt(pointAt(*box, address)), QStringLiteral("https://a.example"));
        // Unhooked each round because the next round hooks the box again.
        UnhookRichTextLinks(box.get());
    }
}

TEST_F(LinkHook, UnhookStopsLinksAndIsHarmlessTwice)
{
    box->setText(Report);
    HookRichTextLinks(box.get(), &parent);
    EXPECT_TRUE(IsRichTextLinksHooked(box.get()));
    UnhookRichTextLinks(box.get());
    UnhookRichTextLinks(box.get());
    // Unhooking with no box given is also harmless after the box is already unhooked.
    UnhookRichTextLinks();
    EXPECT_FALSE(IsRichTextLinksHooked(box.get()));
    // Text added at the end after unhooking must stay plain too.
    box->setSelStart(box->TextLength());
    box->setSelText(QStringLiteral(" www.other.example"));
    send(*box, QEvent::MouseButtonPress, Qt::LeftButton, pointAt(*box, LinkPos));
    // Four from the end lands inside "example".
    send(*box, QEvent::MouseButtonPress, Qt::LeftButton, pointAt(*box, box->TextLength() - 4));
    EXPECT_TRUE(desk.openedUrls.isEmpty());
    EXPECT_TRUE(box->anchorAt(pointAt(*box, LinkPos)).isEmpty());
}

TEST_F(LinkHook, UnhookRestoresTheTextsOwnLook)
{
    // The colour is set before the text so the address starts dark red; after unhooking it must be
    // dark red again.
    box->setSelColor(QColor(128, 0, 0));
    box->setText(Report);
    HookRichTextLinks(box.get(), &parent);
    UnhookRichTextLinks(box.get());
    QTextCursor c(box->document());
    c.setPosition(LinkPos);
    EXPECT_EQ(c.charFormat().foreground().color(), QColor(128, 0, 0));
    EXPECT_FALSE(c.charFormat().fontUnderline());
}

TEST_F(LinkHook, TwoBoxesHookedAtOnceEachKeepTheirLinks)
{
    // Made here, so teardown unhooks it as well.
    second = makeBox();
    box->setText(QStringLiteral("First https://one.example/a"));
    second->setText(QStringLiteral("Second https://two.example/b"));
    HookRichTextLinks(box.get(), &parent);
    HookRichTextLinks(second.get(), &parent);
    send(*box, QEvent::MouseButtonPress, Qt::LeftButton, pointAt(*box, 10));
    send(*second, QEvent::MouseButtonPress, Qt::LeftButton, pointAt(*second, 11));
    EXPECT_EQ(desk.openedUrls,
              (QStringList{QStringLiteral("https://one.example/a"), QStringLiteral("https://two.example/b")}));
    // Releasing the later hook leaves the earlier box working.
    UnhookRichTextLinks(second.get());
    send(*box, QEvent::MouseButtonPress, Qt::LeftButton, pointAt(*box, 10));
    // A third address opened shows the first box still hooked.
    EXPECT_EQ(desk.openedUrls.size(), 3);
}

TEST_F(LinkHook, UnhookClearsEveryLinkOfALongReport)
{
    // Hooked while empty, as a report window's box is when it loads.
    HookRichTextLinks(box.get(), &parent);
    box->setText(QStringLiteral("Guna Milan report\r\nReport Generated By https://www.vorlaine.example"));
    // Text set and then cleared while hooked, so the loop writes into a box that already held a
    // link.
    box->setText(QString());
    // Many links between runs of other looks, as a report's footers stand.
    for (int i = 0; i < 40; ++i) {
        // Bold alternates and the colour changes each entry, so every link sits between runs of
        // differing formats.
        box->setSelBold(i % 2 == 0);
        box->setSelColor(QColor(0, 0, 100 + i));
        box->setSelText(QStringLiteral("Entry %1: ").arg(i));
        box->setSelBold(false);
        box->setSelText(QStringLiteral("Report Generated By https://www.vorlaine.example\r\n"));
    }
    UnhookRichTextLinks(box.get());
    for (QTextBlock b = box->document()->begin(); b.isValid(); b = b.next()) {
        for (auto it = b.begin(); !it.atEnd(); ++it) {
            const QTextCharFormat f = it.fragment().charFormat();
            EXPECT_FALSE(f.isAnchor()) << it.fragment().text().toStdString();
            // Along with anchor and underline, no fragment keeps the box's AutoLinkProperty.
            EXPECT_FALSE(f.hasProperty(RichTextBox::AutoLinkProperty));
            EXPECT_FALSE(f.fontUnderline());
        }
    }
}
