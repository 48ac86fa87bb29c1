/*
 * Encodes an image as a one-frame GIF89a. Pixels first become palette indices row by row, with
 * surround pixels at index 0. Then the header, a 256-entry global palette, a graphic control block
 * marking index 0 transparent, one image descriptor, the LZW data and the trailer are appended in
 * that order and written out at once.
 */
#include "gifwriter.h"

#include <QFile>
#include <QHash>

#include <vector>

namespace {
constexpr int TransparentIndex = 0;

// Surround means under half opacity or all three channels above 245: (250,250,250) counts, but
// (250,250,240) does not.
bool isSurround(QRgb pixel)
{
    return qAlpha(pixel) < 128 || (qRed(pixel) > 245 && qGreen(pixel) > 245 && qBlue(pixel) > 245);
}

// Reduces a colour to 6 x 7 x 6 levels so any drawing fits a 255-colour palette.
QRgb quantised(QRgb pixel)
{
    // Rounds to the nearest of the evenly spaced levels: red 200 with 6 steps gives (1000 + 127) /
    // 255 = 4, then 4 x 255 / 5 = 204.
    auto level = [](int value, int steps) { return (value * (steps - 1) + 127) / 255 * 255 / (steps - 1); };
    return qRgb(level(qRed(pixel), 6), level(qGreen(pixel), 7), level(qBlue(pixel), 6));
}

// Little-endian, as GIF fields are: 300 gives the bytes 2C 01.
void put16(QByteArray& out, int value)
{
    out.append(char(value & 0xFF));
    out.append(char((value >> 8) & 0xFF));
}

// LZW with a clear code before the table would grow past 9-bit codes: larger than real
// compression, but simple and valid for every reader.
QByteArray lzwUncompressed(const std::vector<quint8>& indices)
{
    constexpr int MinCodeSize = 8;
    constexpr int ClearCode = 1 << MinCodeSize;
    constexpr int EndCode = ClearCode + 1;
    constexpr int CodesPerRun = 254;
    QByteArray bits;
    quint32 buffer = 0;
    int bufferBits = 0;
    // Codes are packed 9 bits each, least significant bit first, and whole bytes are moved out as
    // soon as they fill.
    auto emit = [&](int code) {
        buffer |= quint32(code) << bufferBits;
        bufferBits += 9;
        while (bufferBits >= 8) {
            bits.append(char(buffer & 0xFF));
            buffer >>= 8;
            bufferBits -= 8;
        }
    };
    emit(ClearCode);
    int sinceClear = 0;
    for (quint8 index : indices) {
        // 254 codes per run keep the decoder's table, which starts at 258 entries, below the 512
        // that 9-bit codes can name.
        if (sinceClear == CodesPerRun) {
            emit(ClearCode);
            sinceClear = 0;
        }
        emit(index);
        ++sinceClear;
    }
    emit(EndCode);
    if (bufferBits > 0)
        bits.append(char(buffer & 0xFF));

    QByteArray blocks;
    blocks.append(char(MinCodeSize));
    // The data goes out in sub-blocks of at most 255 bytes, each led by its length, and the whole
    // ends with a zero block.
    for (qsizetype at = 0; at < bits.size(); at += 255) {
        const QByteArray block = bits.mid(at, 255);
        blocks.append(char(block.size()));
        blocks.append(block);
    }
    blocks.append(char(0));
    return blocks;
}
} // namespace

bool writeGifWithTransparentWhite(const QImage& source, const QString& path)
{
    const QImage image = source.convertToFormat(QImage::Format_ARGB32);
    std::vector<QRgb> palette = {qRgb(255, 255, 255)};
    QHash<QRgb, quint8> paletteIndex;
    std::vector<quint8> indices;
    indices.reserve(size_t(image.width()) * size_t(image.height()));
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            const QRgb pixel = image.pixel(x, y);
            if (isSurround(pixel)) {
                indices.push_back(TransparentIndex);
                continue;
            }
            const QRgb colour = quantised(pixel);
            auto found = paletteIndex.constFind(colour);
            if (found == paletteIndex.constEnd()) {
                // 6 x 7 x 6 gives 252 quantised colours, so with white at index 0 the palette
                // needs at most 253 entries.
                if (palette.size() == 256)
                    return false;
                found = paletteIndex.insert(colour, quint8(palette.size()));
                palette.push_back(colour);
            }
            indices.push_back(*found);
        }
    }
    palette.resize(256, qRgb(0, 0, 0));

    QByteArray gif("GIF89a");
    put16(gif, image.width());
    put16(gif, image.height());
    gif.append(char(0xF7)); // global colour table of 256 entries
    gif.append(char(TransparentIndex));
    gif.append(char(0));
    for (QRgb colour : palette) {
        gif.append(char(qRed(colour)));
        gif.append(char(qGreen(colour)));
        gif.append(char(qBlue(colour)));
    }
    gif.append(QByteArray::fromHex("21F90401000000")); // graphic control: transparency on
    // The last byte of the graphic control block is the transparent index.
    gif[gif.size() - 1] = char(TransparentIndex);
    gif.append(char(0));
    gif.append(char(0x2C));
    put16(gif, 0);
    put16(gif, 0);
    put16(gif, image.width());
    put16(gif, image.height());
    // No local palette and no interlacing.
    gif.append(char(0));
    gif.append(lzwUncompressed(indices));
    gif.append(char(0x3B));

    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(gif) == gif.size();
}
