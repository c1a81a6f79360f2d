#include "picture.h"

#include <QByteArray>
#include <QFile>
#include <cstdint>

#include "platform/files/file_io.h"

namespace draw {

namespace {

// The bytes of a regular file; none for any other path.
QByteArray Bytes(const std::string& resolved) {
    if (resolved.empty() || files::Datei_Laenge(resolved) < 0) return {};
    QFile file(QString::fromStdString(resolved));
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// The bytes without what writers may put after a picture's end: zeros, blanks, line ends, the old end-of-file mark.
QByteArray WithoutPadding(QByteArray bytes) {
    while (!bytes.isEmpty() && QByteArray("\0 \r\n\x1a", 5).contains(bytes.back())) bytes.chop(1);
    return bytes;
}

std::uint32_t LittleEndian32(const QByteArray& bytes, int at) {
    std::uint32_t value = 0;
    for (int i = 3; i >= 0; --i) value = (value << 8) | static_cast<unsigned char>(bytes[at + i]);
    return value;
}

bool CutShort(const QByteArray& bytes) {
    if (bytes.startsWith("\xFF\xD8")) return !WithoutPadding(bytes).endsWith("\xFF\xD9");
    if (bytes.startsWith("\x89PNG")) {
        const qsizetype end = bytes.lastIndexOf("IEND");
        return end < 0 || end + 8 > bytes.size();
    }
    if (bytes.startsWith("BM") && bytes.size() >= 6)
        return bytes.size() < static_cast<qsizetype>(LittleEndian32(bytes, 2));
    if (bytes.startsWith("GIF8")) return !WithoutPadding(bytes).endsWith(";");
    return false;
}

}  // namespace

Picture LoadPicture(const std::string& path) {
    QImage image;
    const std::string resolved = files::ResolveExisting(path);
    // Only a regular file: a FIFO or a device named as a picture would block the loader for ever.
    if (!resolved.empty() && files::Datei_Laenge(resolved) >= 0 && !CutShort(Bytes(resolved)))
        image.load(QString::fromStdString(resolved));
    return Picture(std::move(image));
}

PictureFault FaultOf(const std::string& path) {
    const std::string resolved = files::ResolveExisting(path);
    const std::int64_t length = resolved.empty() ? -1 : files::Datei_Laenge(resolved);
    if (length < 0) return PictureFault::Missing;
    if (length == 0) return PictureFault::Empty;
    const QByteArray bytes = Bytes(resolved);
    if (CutShort(bytes)) return PictureFault::CutShort;
    QImage image;
    return image.loadFromData(bytes) ? PictureFault::None : PictureFault::Unreadable;
}

}  // namespace draw
