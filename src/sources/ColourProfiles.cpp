#include "sources/ColourProfiles.h"

#include "sources/VipsSupport.h"

#include <QCryptographicHash>
#include <QHash>

#include <lcms2.h>
#include <vips/vips.h>

#include <mutex>

namespace cartolo::colour {

namespace {

// Little CMS reports through a handler; libvips installs one on the default
// context that fills its own error buffer, so checks run in a quiet context.
cmsContext quietContext()
{
    static const cmsContext context = [] {
        cmsContext made = cmsCreateContext(nullptr, nullptr);
        cmsSetLogErrorHandlerTHR(made, [](cmsContext, cmsUInt32Number, const char *) {});
        return made;
    }();
    return context;
}

struct ProfileCloser {
    void operator()(void *profile) const { cmsCloseProfile(profile); }
};
using LcmsProfile = std::unique_ptr<void, ProfileCloser>;

QString description(cmsHPROFILE profile)
{
    const cmsUInt32Number size = cmsGetProfileInfo(profile, cmsInfoDescription, "en", "US", nullptr, 0);
    if (size == 0)
        return {};
    std::wstring text(size / sizeof(wchar_t), L'\0');
    cmsGetProfileInfo(profile, cmsInfoDescription, "en", "US", text.data(), size);
    return QString::fromWCharArray(text.c_str()).trimmed();
}

// Opened, of a device or colour-space class, and a transform to sRGB can be
// built from it: Little CMS reads the tags only then, so a damaged table or
// curve shows here and not when a viewer meets it.
ColourProfilePtr check(const QByteArray &data)
{
    cmsContext context = quietContext();
    const LcmsProfile opened(cmsOpenProfileFromMemTHR(context, data.constData(), cmsUInt32Number(data.size())));
    if (!opened)
        return nullptr;
    cmsHPROFILE profile = opened.get();
    ColourProfile result;
    cmsUInt32Number format = 0;
    switch (cmsGetColorSpace(profile)) {
    case cmsSigGrayData:
        result.space = ColourProfile::Space::grey;
        format = TYPE_GRAY_8;
        break;
    case cmsSigRgbData:
        result.space = ColourProfile::Space::rgb;
        format = TYPE_RGB_8;
        break;
    case cmsSigCmykData:
        result.space = ColourProfile::Space::cmyk;
        format = TYPE_CMYK_8;
        break;
    default:
        return nullptr;
    }
    const cmsProfileClassSignature kind = cmsGetDeviceClass(profile);
    if (kind == cmsSigLinkClass || kind == cmsSigAbstractClass || kind == cmsSigNamedColorClass)
        return nullptr;
    const LcmsProfile srgb(cmsCreate_sRGBProfileTHR(context));
    cmsHTRANSFORM transform = srgb ? cmsCreateTransformTHR(context, profile, format, srgb.get(), TYPE_RGB_8,
                                                           INTENT_RELATIVE_COLORIMETRIC,
                                                           cmsFLAGS_NOOPTIMIZE | cmsFLAGS_NOCACHE)
                                   : nullptr;
    if (!transform)
        return nullptr;
    cmsDeleteTransform(transform);
    result.data = data;
    result.data.detach(); // the caller's bytes may be borrowed
    result.name = description(profile);
    return std::make_shared<const ColourProfile>(std::move(result));
}

// Profiles seen, by digest: equal bytes share one object, and a damaged
// profile is checked once.
struct Known {
    std::weak_ptr<const ColourProfile> profile;
    bool damaged = false;
};

std::mutex knownMutex;
QHash<QByteArray, Known> known;

constexpr qsizetype kKnownLimit = 4096;

} // namespace

ColourProfilePtr profile(const QByteArray &data)
{
    if (data.size() < 128) // not even an ICC header
        return nullptr;
    const QByteArray key = QCryptographicHash::hash(data, QCryptographicHash::Sha256);
    {
        const std::lock_guard lock(knownMutex);
        if (const auto it = known.constFind(key); it != known.constEnd()) {
            if (it->damaged)
                return nullptr;
            if (ColourProfilePtr alive = it->profile.lock())
                return alive;
        }
    }
    // Checked outside the lock: a large CMYK profile takes milliseconds.
    ColourProfilePtr checked = check(data);
    const std::lock_guard lock(knownMutex);
    if (known.size() >= kKnownLimit)
        known.removeIf([](const auto &entry) { return entry.value().profile.expired(); });
    Known &entry = known[key];
    if (ColourProfilePtr alive = entry.profile.lock()) // another thread was first
        return alive;
    entry.damaged = !checked;
    entry.profile = checked;
    return checked;
}

bool fits(const ColourProfile &profile, VipsImage *image)
{
    if (!image || (image->BandFmt != VIPS_FORMAT_UCHAR && image->BandFmt != VIPS_FORMAT_USHORT))
        return false;
    const int bands = image->Bands;
    const VipsInterpretation interpretation = vips_image_guess_interpretation(image);
    switch (profile.space) {
    case ColourProfile::Space::grey:
        return bands == 1 || bands == 2;
    case ColourProfile::Space::rgb:
        return (bands == 3 || bands == 4)
               && (interpretation == VIPS_INTERPRETATION_sRGB || interpretation == VIPS_INTERPRETATION_RGB16
                   || interpretation == VIPS_INTERPRETATION_RGB);
    case ColourProfile::Space::cmyk:
        return (bands == 4 || bands == 5) && interpretation == VIPS_INTERPRETATION_CMYK;
    }
    return false;
}

ColourProfilePtr profileOf(VipsImage *image)
{
    const void *data = nullptr;
    size_t length = 0;
    if (!image || vips_image_get_typeof(image, VIPS_META_ICC_NAME) == 0
        || vips_image_get_blob(image, VIPS_META_ICC_NAME, &data, &length) != 0) {
        vips::clearError();
        return nullptr;
    }
    ColourProfilePtr found = profile(QByteArray::fromRawData(static_cast<const char *>(data), qsizetype(length)));
    return found && fits(*found, image) ? found : nullptr;
}

VipsImage *eightBits(VipsImage *image)
{
    if (image->BandFmt == VIPS_FORMAT_UCHAR) {
        g_object_ref(image);
        return image;
    }
    // Labelled as 8-bit data, or libvips would take it for 16 bits again.
    const VipsInterpretation kind = vips_image_guess_interpretation(image);
    const VipsInterpretation eight = kind == VIPS_INTERPRETATION_RGB16    ? VIPS_INTERPRETATION_sRGB
                                     : kind == VIPS_INTERPRETATION_GREY16 ? VIPS_INTERPRETATION_B_W
                                                                          : kind;
    VipsImage *rounded = nullptr;
    if (vips_linear1(image, &rounded, 1.0 / 257, 0.0, "uchar", TRUE, nullptr) != 0) {
        vips::clearError();
        return nullptr;
    }
    const vips::ImagePtr keep(rounded);
    VipsImage *out = nullptr;
    if (vips_copy(rounded, &out, "interpretation", eight, nullptr) != 0) {
        vips::clearError();
        return nullptr;
    }
    return out;
}

VipsImage *toSrgb(VipsImage *image, const ColourProfile &profile)
{
    VipsImage *tagged = nullptr;
    if (vips_copy(image, &tagged, nullptr) != 0) {
        vips::clearError();
        return nullptr;
    }
    const vips::ImagePtr keep(tagged);
    vips_image_set_blob_copy(tagged, VIPS_META_ICC_NAME, profile.data.constData(), size_t(profile.data.size()));
    VipsImage *out = nullptr;
    // Relative colorimetric with black point compensation, as PDF readers and
    // printer drivers render: the screen shows what prints.
    if (vips_icc_transform(tagged, &out, "srgb", "embedded", TRUE, "intent", VIPS_INTENT_RELATIVE,
                           "black_point_compensation", TRUE, "depth", 8, nullptr)
        != 0) {
        vips::clearError();
        return nullptr;
    }
    // sRGB now: nothing downstream is to convert it again.
    vips_image_remove(out, VIPS_META_ICC_NAME);
    return out;
}

} // namespace cartolo::colour
