#include "sources/JpegDecoder.h"

#include <vips/vips.h>

// jpeglib.h needs size_t and FILE declared before it.
#include <cstddef>
#include <cstdio>
#include <jpeglib.h>

#include <algorithm>
#include <csetjmp>
#include <cstring>

namespace cartolo::jpeg {

namespace {

struct ErrorManager {
    jpeg_error_mgr manager;
    std::jmp_buf jump;
};

[[noreturn]] void giveUp(j_common_ptr info) { std::longjmp(reinterpret_cast<ErrorManager *>(info->err)->jump, 1); }

// Warnings (data cut short, corrupt segments) are decoded past, as libvips
// does with fail_on none.
void ignore(j_common_ptr, int) {}
void ignore(j_common_ptr) {}

// Component ids (at most 4) whose IDCT at this scale reads the DC
// coefficient alone. After jpeg_calc_output_dimensions.
struct DcOnly {
    int ids[MAX_COMPONENTS] = {};
    int count = 0;
    bool contains(int id) const { return std::find(ids, ids + count, id) != ids + count; }
};

DcOnly dcOnlyComponents(const jpeg_decompress_struct &info)
{
    DcOnly found;
    for (int i = 0; i < info.num_components && found.count < MAX_COMPONENTS; ++i) {
        if (info.comp_info[i].DCT_scaled_size == 1)
            found.ids[found.count++] = info.comp_info[i].component_id;
    }
    return found;
}

// A decompressor whose errors jump back to the setjmp of its user.
struct Decompressor {
    jpeg_decompress_struct info{};
    ErrorManager errors{};
    bool created = false;
    Decompressor()
    {
        info.err = jpeg_std_error(&errors.manager);
        errors.manager.error_exit = giveUp;
        errors.manager.emit_message = ignore;
        errors.manager.output_message = ignore;
        if (setjmp(errors.jump))
            return;
        jpeg_create_decompress(&info);
        created = true;
    }
    ~Decompressor()
    {
        if (created)
            jpeg_destroy_decompress(&info);
    }
    Decompressor(const Decompressor &) = delete;
    Decompressor &operator=(const Decompressor &) = delete;
};

int u16(const unsigned char *p) { return (p[0] << 8) | p[1]; }

// The segments of `data` without the scans of AC coefficients of DC-only
// components; empty when none is left out or the data is not well formed.
QByteArray pruned(const QByteArray &data, const DcOnly &dcOnly)
{
    const auto *bytes = reinterpret_cast<const unsigned char *>(data.constData());
    const qsizetype size = data.size();
    if (dcOnly.count == 0 || size < 4 || bytes[0] != 0xFF || bytes[1] != 0xD8)
        return {};
    QByteArray out;
    out.reserve(size / 4);
    out.append(data.constData(), 2);
    bool left = false;
    qsizetype at = 2;
    while (at + 1 < size) {
        if (bytes[at] != 0xFF)
            return {};
        const int marker = bytes[at + 1];
        if (marker == 0xFF) { // fill byte
            ++at;
            continue;
        }
        if (marker == 0xD9) {
            out.append("\xFF\xD9", 2);
            return left ? out : QByteArray();
        }
        // Markers without a length, and DNL (a height given after the scan), are not expected here.
        if (marker == 0x01 || (marker >= 0xD0 && marker <= 0xD8) || marker == 0xDC || at + 4 > size)
            return {};
        const qsizetype end = at + 2 + u16(bytes + at + 2);
        if (end > size || end < at + 4)
            return {};
        if (marker != 0xDA) {
            out.append(data.constData() + at, end - at);
            at = end;
            continue;
        }
        // A scan: its header, then entropy-coded data up to the next marker
        // that is neither a stuffed 0xFF00 nor a restart marker.
        const int components = at + 5 <= size ? bytes[at + 4] : 0;
        if (components < 1 || components > 4 || at + 5 + 2 * components + 3 > end)
            return {};
        const int spectralStart = bytes[at + 5 + 2 * components];
        bool unread = spectralStart > 0;
        for (int c = 0; c < components && unread; ++c)
            unread = dcOnly.contains(bytes[at + 5 + 2 * c]);
        qsizetype next = end;
        while (true) {
            const void *found = std::memchr(bytes + next, 0xFF, size_t(size - next));
            if (!found)
                return {};
            next = static_cast<const unsigned char *>(found) - bytes;
            if (next + 1 >= size)
                return {};
            const int after = bytes[next + 1];
            if (after != 0x00 && (after < 0xD0 || after > 0xD7))
                break;
            next += 2;
        }
        if (unread)
            left = true;
        else
            out.append(data.constData() + at, next - at);
        at = next;
    }
    return {};
}

// Reads the header of `data` into `info` and sets the scale; false when
// `data` is not a JPEG decoded here.
bool start(jpeg_decompress_struct &info, const QByteArray &data, int shrink)
{
    jpeg_mem_src(&info, reinterpret_cast<const unsigned char *>(data.constData()), (unsigned long)data.size());
    if (jpeg_read_header(&info, TRUE) != JPEG_HEADER_OK || info.data_precision != 8)
        return false;
    const bool grey = info.num_components == 1 && info.jpeg_color_space == JCS_GRAYSCALE;
    const bool colour = info.num_components == 3 && (info.jpeg_color_space == JCS_YCbCr || info.jpeg_color_space == JCS_RGB);
    if (!grey && !colour)
        return false;
    info.out_color_space = grey ? JCS_GRAYSCALE : JCS_RGB;
    info.scale_num = 1;
    info.scale_denom = unsigned(shrink);
    return true;
}

// Only plain old data lives here, as longjmp skips destructors.
VipsImage *decode(jpeg_decompress_struct &info, ErrorManager &errors, const QByteArray &data,
                  QByteArray &shorter, int shrink)
{
    VipsImage *volatile image = nullptr;
    if (setjmp(errors.jump)) {
        if (image)
            g_object_unref(image);
        return nullptr;
    }
    if (!start(info, data, shrink))
        return nullptr;
    if (info.progressive_mode) {
        jpeg_calc_output_dimensions(&info);
        shorter = pruned(data, dcOnlyComponents(info));
        if (!shorter.isEmpty()) {
            jpeg_abort_decompress(&info);
            if (!start(info, shorter, shrink))
                return nullptr;
            // The coefficients left out would be guessed from their
            // neighbours otherwise; the IDCT at this size never reads them.
            info.do_block_smoothing = FALSE;
        }
    }
    // libvips' loader gives the whole pixels of the shrunk image: a
    // partial last column or row is cut off.
    const int width = int(info.image_width) / shrink;
    const int height = int(info.image_height) / shrink;
    if (width < 1 || height < 1)
        return nullptr;
    jpeg_start_decompress(&info);
    if (int(info.output_width) < width || int(info.output_height) < height)
        return nullptr;
    image = vips_image_new_memory();
    const int bands = info.output_components;
    vips_image_init_fields(image, int(info.output_width), height, bands, VIPS_FORMAT_UCHAR, VIPS_CODING_NONE,
                           bands == 1 ? VIPS_INTERPRETATION_B_W : VIPS_INTERPRETATION_sRGB, 1.0, 1.0);
    if (vips_image_write_prepare(image) != 0) {
        g_object_unref(image);
        return nullptr;
    }
    JSAMPROW rows[16];
    while (int(info.output_scanline) < height) {
        const int count = std::min(16, height - int(info.output_scanline));
        for (int i = 0; i < count; ++i)
            rows[i] = VIPS_IMAGE_ADDR(image, 0, int(info.output_scanline) + i);
        jpeg_read_scanlines(&info, rows, JDIMENSION(count));
    }
    if (int(info.output_width) == width)
        return image;
    VipsImage *cropped = nullptr;
    const int failed = vips_crop(image, &cropped, 0, 0, width, height, nullptr);
    g_object_unref(image);
    return failed ? nullptr : cropped;
}

DcOnly readDcOnly(jpeg_decompress_struct &info, ErrorManager &errors, const QByteArray &data, int shrink)
{
    if (setjmp(errors.jump))
        return {};
    if (!start(info, data, shrink) || !info.progressive_mode)
        return {};
    jpeg_calc_output_dimensions(&info);
    return dcOnlyComponents(info);
}

} // namespace

vips::ImagePtr decodeScaled(const QByteArray &data, int shrink)
{
    if (shrink != 2 && shrink != 4 && shrink != 8)
        return nullptr;
    vips::ensureStarted(); // the decoded pixels become a libvips image
    Decompressor jpeg;
    QByteArray shorter; // outlives the decoding that reads it
    VipsImage *image = jpeg.created ? decode(jpeg.info, jpeg.errors, data, shorter, shrink) : nullptr;
    if (!image)
        vips::clearError();
    return vips::ImagePtr(image);
}

QByteArray withoutUnreadScans(const QByteArray &data, int shrink)
{
    Decompressor jpeg;
    return jpeg.created ? pruned(data, readDcOnly(jpeg.info, jpeg.errors, data, shrink)) : QByteArray();
}

} // namespace cartolo::jpeg
