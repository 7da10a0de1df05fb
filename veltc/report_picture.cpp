// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The VELT developers

#include "report_picture.h"

#include <QBuffer>
#include <QHash>
#include <QImageWriter>

namespace veltc {

namespace {

// zlib's levels as QImageWriter's PNG quality: 100 - level * 11, so 89 is level 1, the fastest
// that still compresses.
constexpr int FastestCompression = 89;

// The same pixels on a palette of their colours, or nothing when they take more than 256.
std::optional<QImage> onPalette(const QImage &image)
{
    const QImage rgb = image.convertToFormat(QImage::Format_RGB32);
    QImage indexed(rgb.size(), QImage::Format_Indexed8);
    QList<QRgb> palette;
    QHash<QRgb, uchar> indexOf;
    QRgb last = 0;
    uchar lastIndex = 0;
    bool any = false;
    for (int y = 0; y < rgb.height(); ++y) {
        const auto *from = reinterpret_cast<const QRgb *>(rgb.constScanLine(y));
        uchar *to = indexed.scanLine(y);
        for (int x = 0; x < rgb.width(); ++x) {
            // Runs of one colour are the rule (the floor, the grid's lines): no look-up for them.
            if (!any || from[x] != last) {
                const auto found = indexOf.constFind(from[x]);
                if (found != indexOf.constEnd()) {
                    lastIndex = *found;
                } else {
                    if (palette.size() == 256)
                        return std::nullopt;
                    lastIndex = uchar(palette.size());
                    indexOf.insert(from[x], lastIndex);
                    palette << from[x];
                }
                last = from[x];
                any = true;
            }
            to[x] = lastIndex;
        }
    }
    indexed.setColorTable(palette);
    return indexed;
}

}  // namespace

QString ReportPicture(const QImage &image)
{
    QByteArray png;
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    QImageWriter writer(&buffer, "png");
    writer.setQuality(FastestCompression);
    writer.write(onPalette(image).value_or(image));
    return QString::fromLatin1(png.toBase64());
}

}  // namespace veltc
