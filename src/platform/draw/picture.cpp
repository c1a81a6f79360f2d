#include "picture.h"

#include "platform/files/file_io.h"

namespace draw {

Picture LoadPicture(const std::string& path) {
    QImage image;
    const std::string resolved = files::ResolveExisting(path);
    // Only a regular file: a FIFO or a device named as a picture would block the loader for ever.
    if (!resolved.empty() && files::Datei_Laenge(resolved) >= 0) image.load(QString::fromStdString(resolved));
    return Picture(std::move(image));
}

}  // namespace draw
