/*
 * Checks every embedded picture and sound against the facts recorded for it. Picture rows are read
 * from the asset list when the test runs, so each line added there becomes a test row; the sound
 * rows are written out here. Each sound goes through a small RIFF chunk walker that pulls out its
 * format fields and sample bytes. The test then checks their length, clipping and silent ends.
 */
#include <QFile>
#include <QImage>
#include <QImageReader>
#include <QtEndian>
#include <QtTest>

// Every embedded picture, cursor, icon and sound must have exactly the size and format that the
// windows and the sound layer rely on; assets/assets.txt is the list the build generates from.
class TestResources : public QObject {
    Q_OBJECT
  private Q_SLOTS:
    void pictures_data();
    void pictures();
    void sounds_data();
    void sounds();
};

namespace {
// Keeps only lines with at least three space-separated fields that are not comments. A "wav"
// filter keeps just the wav rows, and any other filter keeps every other row, so "picture" simply
// means "not a sound". An unreadable list gives no rows, and so no picture rows at all.
QList<QStringList> assetRows(const QString& kindFilter)
{
    QFile list(QStringLiteral(TUTTIVA_SOURCE_DIR "/assets/assets.txt"));
    if (!list.open(QIODevice::ReadOnly | QIODevice::Text))
        return {};
    QList<QStringList> rows;
    while (!list.atEnd()) {
        const QStringList fields = QString::fromUtf8(list.readLine()).simplified().split(' ');
        if (fields.size() >= 3 && !fields[0].startsWith('#') && (fields[0] == "wav") == (kindFilter == "wav"))
            rows << fields;
    }
    return rows;
}

// The fields stay zero when no fmt chunk is found, so every format comparison in sounds() then
// fails.
struct WavFacts {
    quint16 format = 0;
    quint16 channels = 0;
    quint32 sampleRate = 0;
    quint16 bitsPerSample = 0;
    QByteArray data;
};

WavFacts readWav(const QByteArray& bytes)
{
    WavFacts facts;
    // Chunks start after the 12-byte RIFF header. Each has a 4-byte id and a little-endian 4-byte
    // size, and an odd-sized chunk is followed by one pad byte, so a 17-byte chunk moves at
    // forward by 8 + 17 + 1 = 26.
    qsizetype at = 12;
    while (at + 8 <= bytes.size()) {
        const QByteArray id = bytes.mid(at, 4);
        const quint32 size = qFromLittleEndian<quint32>(bytes.constData() + at + 4);
        const char* body = bytes.constData() + at + 8;
        if (id == "fmt ") {
            facts.format = qFromLittleEndian<quint16>(body);
            facts.channels = qFromLittleEndian<quint16>(body + 2);
            facts.sampleRate = qFromLittleEndian<quint32>(body + 4);
            // Offset 14 skips the byte rate and block align fields.
            facts.bitsPerSample = qFromLittleEndian<quint16>(body + 14);
        } else if (id == "data") {
            facts.data = bytes.mid(at + 8, size);
        }
        at += 8 + size + (size & 1);
    }
    return facts;
}
} // namespace

void TestResources::pictures_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QString>("resource");
    QTest::addColumn<QSize>("size");
    for (const QStringList& row : assetRows("picture"))
        QTest::newRow(qPrintable(row[2])) << row[0] << ":/" + row[2] << QSize(row[3].toInt(), row[4].toInt());
}

void TestResources::pictures()
{
    QFETCH(QString, kind);
    QFETCH(QString, resource);
    QFETCH(QSize, size);
    QImageReader reader(resource);
    QCOMPARE(reader.format(), kind == "jpeg" ? QByteArray("jpeg") : kind.toLatin1());
    const QImage image = reader.read();
    QVERIFY2(!image.isNull(), qPrintable(reader.errorString()));
    QCOMPARE(image.size(), size);
    if (kind == "gif") {
        // The menu's mascot stands on the background through its transparent colour.
        const QImage argb = image.convertToFormat(QImage::Format_ARGB32);
        int transparent = 0;
        for (int y = 0; y < argb.height(); ++y)
            for (int x = 0; x < argb.width(); ++x)
                transparent += qAlpha(argb.pixel(x, y)) == 0;
        QVERIFY(transparent > 0);
    }
}

void TestResources::sounds_data()
{
    QTest::addColumn<QString>("resource");
    QTest::addColumn<int>("minimumBytes");
    QTest::addColumn<int>("maximumBytes");
    QTest::newRow("correct drop") << ":/sounds/wave103.wav" << 317360 << 317360;
    // 176400 bytes is one second of the 44100 Hz, two-channel, 16-bit audio checked below, so this
    // row allows 7.6 s to 8 s.
    QTest::newRow("won, about 7.8 s") << ":/sounds/wave101.wav" << int(7.6 * 176400) << int(8.0 * 176400);
    QTest::newRow("carried 104") << ":/sounds/wave104.wav" << 4 << 2 * 176400;
    QTest::newRow("carried 105") << ":/sounds/wave105.wav" << 4 << 2 * 176400;
}

void TestResources::sounds()
{
    QFETCH(QString, resource);
    QFETCH(int, minimumBytes);
    QFETCH(int, maximumBytes);
    QFile file(resource);
    QVERIFY(file.open(QIODevice::ReadOnly));
    const WavFacts wav = readWav(file.readAll());
    // Format 1 is uncompressed PCM, which the loops below rely on when they read the data as
    // 16-bit little-endian integers.
    QCOMPARE(wav.format, quint16(1));
    QCOMPARE(wav.channels, quint16(2));
    QCOMPARE(wav.sampleRate, quint32(44100));
    QCOMPARE(wav.bitsPerSample, quint16(16));
    QVERIFY(wav.data.size() >= minimumBytes && wav.data.size() <= maximumBytes);

    // No clipping anywhere, silence at both ends (no click), and at least 150 ms of silence at the
    // end, since the sound library drops the last ~100 ms of every sound.
    const auto* samples = reinterpret_cast<const qint16*>(wav.data.constData());
    const qsizetype count = wav.data.size() / 2;
    // Counted in single samples of both channels together: 2 × 44100 × 150 / 1000 = 13230 samples,
    // which is 150 ms of stereo.
    const qsizetype silentTail = 2 * 44100 * 150 / 1000;
    int peak = 0;
    for (qsizetype i = 0; i < count; ++i)
        peak = std::max(peak, std::abs(int(qFromLittleEndian(samples[i]))));
    // A sample of −32768 gives 32768 here, so either full-scale extreme fails.
    QVERIFY2(peak < 32767, "the sound reaches full scale");
    QVERIFY(std::abs(int(qFromLittleEndian(samples[0]))) < 64);
    for (qsizetype i = count - silentTail; i < count; ++i)
        QVERIFY2(std::abs(int(qFromLittleEndian(samples[i]))) < 16, "the sound's last 150 ms are not silent");
}

QTEST_GUILESS_MAIN(TestResources)
#include "test_resources.moc"
