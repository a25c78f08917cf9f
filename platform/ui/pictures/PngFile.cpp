/*
 * Turns a Picture into PNG bytes in memory and hands them to ReplaceFile only when complete, so a
 * failed encoding never reaches the file.
 */
#include "platform/ui/pictures/PngFile.h"

#include <png.h>

#include <stdexcept>

#include "platform/base/files/WholeFile.h"
#include "platform/base/strings/Utf8.h"

namespace platform::ui {

namespace {

// The simplified writer of libpng keeps its jumps to itself and frees what it took.
struct PngImage {
    // Zeroed first, as libpng expects before the version and sizes are set.
    png_image image{};
    explicit PngImage(const Picture& picture) {
        image.version = PNG_IMAGE_VERSION;
        image.width = static_cast<png_uint_32>(picture.Width());
        image.height = static_cast<png_uint_32>(picture.Height());
        image.format = PNG_FORMAT_RGB;
    }
    // Runs on the throwing paths of EncodePng too; copying is deleted so that one image is not
    // freed twice.
    ~PngImage() { png_image_free(&image); }
    PngImage(const PngImage&) = delete;
    PngImage& operator=(const PngImage&) = delete;
};

}  // namespace

// Encodes twice: with a null buffer libpng only reports the size needed, then it fills a buffer of
// that size.
std::string EncodePng(const Picture& picture) {
    PngImage png(picture);
    png_alloc_size_t size = 0;
    const auto* pixels = picture.Bytes().data();
    // Bytes from one row to the next, matching Picture's unpadded rows.
    const png_int_32 stride = picture.Width() * 3;
    if (png_image_write_to_memory(&png.image, nullptr, &size, 0, pixels, stride, nullptr) == 0)
        throw std::runtime_error(std::string("PNG encoding failed: ") + png.image.message);
    std::string bytes(size, '\0');
    if (png_image_write_to_memory(&png.image, bytes.data(), &size, 0, pixels, stride, nullptr) == 0)
        throw std::runtime_error(std::string("PNG encoding failed: ") + png.image.message);
    bytes.resize(size);
    return bytes;
}

bool WritePng(const std::string& path, const Picture& picture, std::wstring& error) {
    try {
        return ReplaceFile(path, EncodePng(picture), error);
    } catch (const std::runtime_error& failure) {
        error = Utf8ToWide(failure.what());
        return false;
    }
}

}  // namespace platform::ui
