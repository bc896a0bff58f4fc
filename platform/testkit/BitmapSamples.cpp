// SPDX-FileCopyrightText: 2026 The タルヴォ!! developers
// SPDX-License-Identifier: MIT
#include "BitmapSamples.h"

#include "BitmapBuilder.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <climits>
#include <sys/stat.h>

namespace {

const QRgb Black = qRgb(0, 0, 0);
const QRgb Red = qRgb(255, 0, 0);
const QRgb Green = qRgb(0, 255, 0);
const QRgb Blue = qRgb(0, 0, 255);
const QRgb White = qRgb(255, 255, 255);
// The order of this list is the palette order used by the indexed and run-length samples, so a
// pixel index of 0 means Black and 3 means Blue.
const QList<QRgb> Four = {Black, Red, Green, Blue};

// Fills the picture from a flat list, row by row: entry i goes to column i % width and row i /
// width, so pixels needs at least width * height entries. In the 5 by 3 picture, for example,
// entry 7 lands at x 2, y 1.
QImage Picture(int width, int height, const QList<QRgb>& pixels)
{
    QImage picture(width, height, QImage::Format_RGB32);
    for (int i = 0; i < width * height; ++i)
        picture.setPixel(i % width, i / width, pixels[i]);
    return picture;
}

// Five by three in the four colours: small enough to write its run-length codes by hand.
QImage Small()
{
    return Picture(5, 3, {Black, Black, Blue, Blue, Blue,
                          Green, Blue, Green, Red, Red,
                          Red, Red, Red, Red, Red});
}

// A face-sized picture with every byte value in its channels, as the generator writes them.
QImage Face()
{
    // Each channel mixes the coordinates and is masked to a byte. Neighbours along a row differ by
    // 7 in red, and neighbours down a column differ by 5 in green, so a shifted or flipped row
    // shows. At x 3, y 2 the pixel is red 23, green 10 and blue 1.
    QImage picture(110, 110, QImage::Format_RGB32);
    for (int y = 0; y < 110; ++y)
        for (int x = 0; x < 110; ++x)
            picture.setPixel(x, y, qRgb((x * 7 + y) & 0xFF, (y * 5) & 0xFF, (x ^ y) & 0xFF));
    return picture;
}

// Each int is narrowed to a char, so values from 0 to 255 become the bytes as written.
QByteArray Bytes(std::initializer_list<int> values)
{
    QByteArray out;
    for (int v : values)
        out.append(char(v));
    return out;
}

// Small() bottom-up as 8-bit run-length codes: a run, a literal run with its pad byte, a move
// that skips two pixels (left in the first palette colour), line ends and the bitmap's end.
QByteArray SmallRle8()
{
    return Bytes({5, 1, 0, 0,
                  0, 3, 2, 3, 2, 0, 2, 1, 0, 0,
                  0, 2, 2, 0, 3, 3, 0, 1});
}

// These are codes for BMP 4-bit run-length compression, where each colour byte packs two palette
// indices.
QByteArray SmallRle4()
{
    return Bytes({5, 0x11, 0, 0,
                  0, 3, 0x23, 0x20, 2, 0x11, 0, 0,
                  0, 2, 2, 0, 3, 0x33, 0, 1});
}

// Wraps hand-written codes in a 5 by 3 header with the four-colour palette. Compression 1 is the
// 8-bit run-length scheme and 2 is the 4-bit one; any bit count other than 8 gets 2. SizeImage is
// the length of the codes, because a run-length image's size can't be worked out from its width
// and height.
TBitmapBuilder RunLength(std::uint16_t bitCount, QByteArray codes)
{
    TBitmapBuilder b;
    b.Width = 5;
    b.Height = 3;
    b.BitCount = bitCount;
    b.Compression = bitCount == 8 ? 1 : 2;
    b.Palette = Four;
    b.ClrUsed = 4;
    b.Pixels = std::move(codes);
    b.SizeImage = std::uint32_t(b.Pixels.size());
    return b;
}

// Writes the picture into memory with Qt's writer for the named format, which gives the bytes that
// a file of that format would hold.
QByteArray Encoded(const QImage& picture, const char* format)
{
    QByteArray out;
    QBuffer buffer(&out);
    buffer.open(QIODevice::WriteOnly);
    picture.save(&buffer, format);
    return out;
}

// A one-pixel GIF, written out byte by byte (Qt has no GIF writer).
QByteArray Gif()
{
    return Bytes({'G', 'I', 'F', '8', '9', 'a', 1, 0, 1, 0, 0x80, 0, 0, 0xFF, 0xFF, 0xFF, 0, 0, 0,
                  0x21, 0xF9, 4, 1, 0, 0, 0, 0, 0x2C, 0, 0, 0, 0, 1, 0, 1, 0, 0, 2, 2, 0x44, 1, 0, 0x3B});
}

} // namespace

// Each entry holds a name, the file's bytes and the picture that a decoder must produce from them.
// Several encodings of one picture must all decode back to that same picture.
std::vector<TWellFormedBitmap> WellFormedBitmaps()
{
    const QImage small = Small();
    const QImage face = Face();
    const QImage twoColour = Picture(9, 2, {White, Black, White, White, Black, Black, Black, White, White,
                                            Black, Black, White, Black, White, Black, White, White, Black});
    const QImage fiveColour = Picture(3, 2, {Red, Green, Blue, White, Black, Red});
    // Rows of 24-bit pixels go four pixels at a time, then one at a time: a row of four pixels
    // (and no padding), one of nine (a pixel left over) and one of three (none in fours).
    const QImage four = Picture(4, 2, {Red, Green, Blue, White, Black, Blue, White, Green});

    // With 8 bits a full palette has 256 entries: the four real colours followed by 252 entries of
    // padding.
    TBitmapBuilder core = TBitmapBuilder::Packed(small, 8, Four + QList<QRgb>(252, White));   // a core palette is always full
    core.HeaderSize = 12;
    TBitmapBuilder v5 = TBitmapBuilder::Packed(face, 24);
    v5.HeaderSize = 124;
    // These masks put red in bits 8 to 15, green in bits 16 to 23 and blue in the top byte, away
    // from the usual byte places.
    TBitmapBuilder v4masks = TBitmapBuilder::Packed(fiveColour, 32, {}, 3, {0xFF00, 0xFF0000, 0xFF000000});
    v4masks.HeaderSize = 108;
    TBitmapBuilder fewColours = TBitmapBuilder::Packed(small, 8, Four);
    // Declares that only four palette entries follow the header instead of the full 256.
    fewColours.ClrUsed = 4;
    TBitmapBuilder gapBeforePixels = TBitmapBuilder::Packed(face, 24);
    // The pixels start at byte 200 instead of right after the header, so a reader has to seek to
    // the offset field's value.
    gapBeforePixels.PixelOffset = 200;

    // The first entry comes from Qt's own BMP writer, and the rest come from the builder.
    return {
        {QStringLiteral("24-bit, as the generator writes"), Encoded(face, "BMP"), face},
        {QStringLiteral("24-bit, built"), TBitmapBuilder::Packed(face, 24).Build(), face},
        {QStringLiteral("24-bit, top-down"), TBitmapBuilder::Packed(face, 24, {}, 0, {}, true).Build(), face},
        {QStringLiteral("24-bit, gap before the pixels"), gapBeforePixels.Build(), face},
        {QStringLiteral("24-bit, 124-byte header"), v5.Build(), face},
        {QStringLiteral("24-bit, four wide"), TBitmapBuilder::Packed(four, 24).Build(), four},
        {QStringLiteral("24-bit, nine wide"), TBitmapBuilder::Packed(twoColour, 24).Build(), twoColour},
        {QStringLiteral("24-bit, three wide"), TBitmapBuilder::Packed(fiveColour, 24).Build(), fiveColour},
        {QStringLiteral("1-bit"), TBitmapBuilder::Packed(twoColour, 1, {White, Black}).Build(), twoColour},
        {QStringLiteral("4-bit"), TBitmapBuilder::Packed(small, 4, Four).Build(), small},
        {QStringLiteral("8-bit, full palette"), TBitmapBuilder::Packed(small, 8, Four + QList<QRgb>(252, White)).Build(), small},
        {QStringLiteral("8-bit, four colours used"), fewColours.Build(), small},
        {QStringLiteral("8-bit, core header"), core.Build(), small},
        {QStringLiteral("16-bit 5-5-5"), TBitmapBuilder::Packed(fiveColour, 16).Build(), fiveColour},
        {QStringLiteral("16-bit 5-6-5 masks"), TBitmapBuilder::Packed(fiveColour, 16, {}, 3, {0xF800, 0x07E0, 0x001F}).Build(), fiveColour},
        {QStringLiteral("32-bit"), TBitmapBuilder::Packed(face, 32).Build(), face},
        {QStringLiteral("32-bit masks, 108-byte header"), v4masks.Build(), fiveColour},
        {QStringLiteral("8-bit run-length"), RunLength(8, SmallRle8()).Build(), small},
        {QStringLiteral("4-bit run-length"), RunLength(4, SmallRle4()).Build(), small},
    };
}

std::vector<TBitmapVariant> HostileBitmaps()
{
    const QImage face = Face();
    const TBitmapBuilder good = TBitmapBuilder::Packed(face, 24);
    const QByteArray goodBytes = good.Build();
    // 110 pixels of three bytes make 330, and each row is padded to a multiple of four, which
    // gives 332.
    const int row = 110 * 3 + 2;   // one padded 24-bit row

    std::vector<TBitmapVariant> v;
    auto bytes = [&v](const char* name, QByteArray data) {
        v.push_back({QString::fromUtf8(name), TPlacement::Bytes, std::move(data)});
    };
    // Copies the valid 110 by 110 24-bit builder, applies one change and builds it, so every
    // header case starts from the same sound file.
    auto header = [&](const char* name, auto change) {
        TBitmapBuilder b = good;
        change(b);
        bytes(name, b.Build());
    };
    auto runLength = [&](const char* name, std::uint16_t bitCount, QByteArray codes) {
        bytes(name, RunLength(bitCount, std::move(codes)).Build());
    };

    v.push_back({QStringLiteral("missing"), TPlacement::Missing, {}});
    v.push_back({QStringLiteral("a folder"), TPlacement::Folder, {}});
    v.push_back({QStringLiteral("a FIFO"), TPlacement::Fifo, {}});
    v.push_back({QStringLiteral("a dangling symlink"), TPlacement::DanglingLink, {}});
    v.push_back({QStringLiteral("a device"), TPlacement::Device, {}});
    // Carries valid bytes so that only the file's permissions stand in the way of reading it.
    v.push_back({QStringLiteral("not readable by the user"), TPlacement::Unreadable, goodBytes});

    bytes("empty", {});
    // The first 14 bytes are the file header, and byte 54 ends the 40-byte info header. Half the
    // pixels is 55 rows, so the cut is at 54 + 55 * 332 = 18314 bytes.
    bytes("file header only", goodBytes.left(14));
    bytes("info header cut", goodBytes.left(30));
    bytes("pixels cut to half", goodBytes.left(54 + 55 * row));
    bytes("pixels cut to one row", goodBytes.left(54 + row));
    bytes("pixels one byte short", goodBytes.left(goodBytes.size() - 1));
    bytes("wrong magic", QByteArray("MB") + goodBytes.mid(2));
    bytes("OS/2 bitmap array", QByteArray("BA") + goodBytes.mid(2));
    bytes("a GIF renamed", Gif());
    bytes("a PNG renamed", Encoded(face, "PNG"));
    bytes("a JPEG renamed", Encoded(face, "JPG"));
    // A single row of 60000 pixels needs 180000 bytes, nearly five times the 36520 bytes of pixels
    // that the file holds.
    header("60000 by 1 over 110 by 110 data", [](TBitmapBuilder& b) { b.Width = 60000; b.Height = 1; });
    header("220 by 220 over 110 by 110 data", [](TBitmapBuilder& b) { b.Width = 220; b.Height = 220; });
    // A row of 300000 bytes times 100000 rows comes to 3e10, more than a 32-bit size can hold.
    header("100000 by 100000", [](TBitmapBuilder& b) { b.Width = 100000; b.Height = 100000; });
    header("8192 by 8192, past the size limit", [](TBitmapBuilder& b) { b.Width = 8192; b.Height = 8192; });
    header("8193 by 1, past the side limit", [](TBitmapBuilder& b) { b.Width = 8193; b.Height = 1; });
    header("zero width", [](TBitmapBuilder& b) { b.Width = 0; });
    header("zero height", [](TBitmapBuilder& b) { b.Height = 0; });
    header("negative width", [](TBitmapBuilder& b) { b.Width = -110; });
    // Turning this height into a row count by negation overflows an int.
    header("smallest negative height", [](TBitmapBuilder& b) { b.Height = INT_MIN; });
    header("no planes", [](TBitmapBuilder& b) { b.Planes = 0; });
    header("two planes", [](TBitmapBuilder& b) { b.Planes = 2; });
    // None of these depths is among the 1, 4, 8, 16, 24 and 32 that the well-formed samples use.
    for (int depth : {0, 2, 7, 64})
        header(qPrintable(QStringLiteral("depth %1").arg(depth)), [depth](TBitmapBuilder& b) { b.BitCount = std::uint16_t(depth); });
    // The well-formed samples never use any of these compression values.
    for (int compression : {4, 5, 6, 11, 99})
        header(qPrintable(QStringLiteral("compression %1").arg(compression)),
               [compression](TBitmapBuilder& b) { b.Compression = std::uint32_t(compression); });
    header("8-bit run-length at 24 bits", [](TBitmapBuilder& b) { b.Compression = 1; });
    header("bitfields at 24 bits", [](TBitmapBuilder& b) { b.Compression = 3; b.Masks = {0xFF0000, 0xFF00, 0xFF}; });
    // The cases cover no header at all, one between the 12- and 40-byte forms, and one so close to
    // the 32-bit maximum that adding it to an offset wraps.
    for (std::uint32_t size : {0u, 16u, 64u, 0xFFFFFFF0u})
        header(qPrintable(QStringLiteral("header size %1").arg(size)), [size](TBitmapBuilder& b) { b.HeaderSize = size; });
    bytes("124-byte header past the end", goodBytes.left(60));
    // The offset points 100 bytes beyond the file, and there are no pixel bytes left for it to
    // find.
    header("pixel offset past the end", [&](TBitmapBuilder& b) { b.PixelOffset = std::uint32_t(goodBytes.size() + 100); b.Pixels.clear(); });
    // Byte 20 lies inside the 14-byte file header plus the 40-byte info header.
    header("pixel offset inside the header", [](TBitmapBuilder& b) { b.PixelOffset = 20; });

    const QImage fiveColour = Picture(3, 2, {Red, Green, Blue, White, Black, Red});
    // Packed with sound masks, then the masks replaced: the pixels stay as they were.
    auto masked = [&](const char* name, std::uint16_t depth, std::array<std::uint32_t, 3> masks) {
        TBitmapBuilder b = TBitmapBuilder::Packed(fiveColour, depth, {}, 3, {0xF800, 0x07E0, 0x001F});
        b.Masks = masks;
        bytes(name, b.Build());
    };
    masked("bitfields with all-zero masks", 16, {0, 0, 0});
    masked("bitfields with overlapping masks", 16, {0xFC00, 0x07E0, 0x001F});
    masked("bitfields with a broken mask", 16, {0xF801, 0x07E0, 0x001E});
    masked("bitfields mask past 16 bits", 16, {0xF8000, 0x07E0, 0x001F});
    bytes("bitfields masks cut", TBitmapBuilder::Packed(fiveColour, 32, {}, 3, {0xFF0000, 0xFF00, 0xFF}).Build().left(60));

    const QImage small = Small();
    TBitmapBuilder manyColours = TBitmapBuilder::Packed(small, 8, Four);
    // Declares 300 colours, more than the 256 that 8 bits can index, while only four entries
    // follow.
    manyColours.ClrUsed = 300;
    bytes("300 colours at 8 bits", manyColours.Build());
    TBitmapBuilder tooFew = TBitmapBuilder::Packed(small, 8, Four);
    tooFew.Palette = {Black, Red, Green};
    tooFew.ClrUsed = 3;
    // Small uses Blue, which is index 3, and that index is past the end of this three-entry
    // palette.
    bytes("a pixel past the palette", tooFew.Build());
    // Keeps 100 of the palette's 1024 bytes, which is 25 whole entries.
    bytes("palette cut", TBitmapBuilder::Packed(small, 8, Four + QList<QRgb>(252, White)).Build().left(54 + 100));

    // Each of these is a 5 by 3 run-length bitmap whose codes break the rule given in its name.
    runLength("run past the line end", 8, Bytes({6, 1, 0, 1}));
    runLength("literal run past the line end", 8, Bytes({0, 6, 1, 1, 1, 1, 1, 1, 0, 1}));
    runLength("4-bit run past the line end", 4, Bytes({4, 0x11, 2, 0x11, 0, 1}));
    runLength("move past the right edge", 8, Bytes({0, 2, 6, 0, 0, 1}));
    runLength("move past the top", 8, Bytes({0, 2, 0, 4, 0, 1}));
    runLength("pixels above the top", 8, Bytes({0, 0, 0, 0, 0, 0, 1, 1, 0, 1}));
    runLength("no end-of-bitmap escape", 8, SmallRle8().left(SmallRle8().size() - 2));
    runLength("literal run cut by the end", 8, Bytes({0, 5, 1, 2}));
    runLength("escape cut by the end", 8, Bytes({5, 1, 0}));
    runLength("run of a colour past the palette", 8, Bytes({2, 9, 0, 1}));
    TBitmapBuilder longer = RunLength(8, SmallRle8());
    // Claims 4096 bytes of codes where only the 22 bytes of SmallRle8 follow.
    longer.SizeImage = 4096;
    bytes("run-length size past the end", longer.Build());
    TBitmapBuilder upsideDown = RunLength(8, SmallRle8());
    // A negative height marks the rows as top-down, here for run-length codes.
    upsideDown.Height = -3;
    bytes("top-down run-length", upsideDown.Build());
    return v;
}

void PlaceBitmapVariant(const TBitmapVariant& variant, const QString& path)
{
    // Both removals run because an earlier variant may have left either a file or a folder at the
    // path.
    QFile::remove(path);
    QDir(path).removeRecursively();
    const QByteArray native = QFile::encodeName(path);
    switch (variant.Placement) {
    case TPlacement::Missing:
        break;
    case TPlacement::Folder:
        QDir().mkpath(path);
        break;
    case TPlacement::Fifo:
        // Writable by everyone, so that a watchdog with any rights can release a stuck reader.
        ::mkfifo(native.constData(), 0666);
        ::chmod(native.constData(), 0666);
        break;
    case TPlacement::DanglingLink:
        // The link points at a name next to the path, and nothing here ever creates that name.
        QFile::link(path + QStringLiteral(".nowhere"), path);
        break;
    case TPlacement::Device:
        // Reading /dev/zero never reaches an end, so a reader that reads to the end of the file
        // never stops.
        QFile::link(QStringLiteral("/dev/zero"), path);
        break;
    case TPlacement::Bytes:
    case TPlacement::Unreadable: {
        QFile file(path);
        file.open(QIODevice::WriteOnly);
        file.write(variant.Bytes);
        file.close();
        if (variant.Placement == TPlacement::Unreadable)
            ::chmod(native.constData(), 0);
        break;
    }
    }
}
