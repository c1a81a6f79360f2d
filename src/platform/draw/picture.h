#pragma once
// A picture loaded from a file (".bmp", ".jpg", ...); it is painted at its natural size, 96 pixels per inch.
#include <QImage>
#include <string>

namespace draw {

class Picture {
public:
    Picture() = default;
    explicit Picture(QImage image) : image_(std::move(image)) {}

    bool Empty() const { return image_.isNull(); }
    const QImage& Image() const { return image_; }

private:
    QImage image_;
};

// The picture in the file (its name matched without regard to case, "\" read as a folder separator);
// an empty picture when the file is missing, unreadable, not a regular file (a FIFO, a device) or cut short, which
// would be drawn in part.
Picture LoadPicture(const std::string& path);

// Why the picture in a file cannot be shown, or None when it can.
enum class PictureFault {
    None,
    Missing,     // no regular file of that name (none, a folder, a FIFO, a device)
    Empty,       // a file of 0 bytes
    CutShort,    // a picture that ends before its format says it ends (a copy broken off): a JPEG without its end
                 // mark, a PNG without its last chunk, a BMP shorter than its header says, a GIF without its trailer
    Unreadable,  // no picture of a format the program reads, or a file that cannot be read
};
PictureFault FaultOf(const std::string& path);

// Pixels per inch at which a picture has its natural size.
inline constexpr double kPictureDpi = 96.0;

}  // namespace draw
