#include "common/widgets/designlook.h"
#include "support/boardfixture.h"
#include "support/waitceiling.h"

#include <QtTest>

// One real drag through the window system, from a name label to its picture. It needs an X
// display (CTest runs it under xvfb-run) and skips itself elsewhere.
class TestDropXcb : public QObject {
    Q_OBJECT
  private Q_SLOTS:
    void initTestCase();
    void dragALabelOntoItsPicture();
};

void TestDropXcb::initTestCase()
{
    if (QGuiApplication::platformName() != QLatin1String("xcb"))
        QSKIP("a real drag needs the xcb platform");
}

void TestDropXcb::dragALabelOntoItsPicture()
{
    BoardFixture f(englishEdition());
    f.start(GameSet::Percussion);
    f.board->move(0, 0);
    f.board->show();
    QVERIFY(QTest::qWaitForWindowExposed(f.board.get(), WaitCeilingMs));

    CaptionLabel* label = f.board->nameLabel(Instrument::SnareDrum);
    InstrumentPicture* drum = f.board->picture(Instrument::SnareDrum);
    // Every draw is 0, so the five pictures share a corner; the drum lies over the xylophone there.
    const QPoint target = drum->geometry().center();
    QCOMPARE(f.board->childAt(target), drum);

    // The drag runs its own event loop inside the press; the pointer moves and lets go from there.
    QTimer::singleShot(200, f.board.get(), [&] { QTest::mouseMove(f.board.get(), target - QPoint(20, 0)); });
    QTimer::singleShot(400, f.board.get(), [&] { QTest::mouseMove(f.board.get(), target); });
    QTimer::singleShot(700, f.board.get(),
                       [&] { QTest::mouseRelease(f.board.get(), Qt::LeftButton, {}, target); });
    QTest::mousePress(label, Qt::LeftButton, {}, label->rect().center());

    QTRY_VERIFY_WITH_TIMEOUT(drum->isHidden(), WaitCeilingMs);
    QVERIFY(label->isHidden());
    QCOMPARE(label->pos(), toPixels(TwipsPoint{1040, 3360}));
    QCOMPARE(f.fake.soundsPlayed, std::vector<SoundId>{SoundId::CorrectDrop});
    QVERIFY(!f.board->picture(Instrument::Xylophone)->isHidden());
}

QTEST_MAIN(TestDropXcb)
#include "test_drop_xcb.moc"
