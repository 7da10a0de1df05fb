// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The VELT developers

#include "report_picture.h"

#include <QBuffer>
#include <QImageWriter>

#include <optional>

namespace veltc {

namespace {

// QImageWriter's PNG quality q is zlib's level (100 - q) * 9 / 91: 89 is level 1, the fastest
// that compresses. On the preview's flat colours it gives pictures of about 4 KB.
constexpr int FastestCompression = 89;

// The same pixels on a palette of their colours, or nothing when they take more than 256.
std::optional<QImage> onPalette(const QImage &image)
{
    const QImage rgb = image.convertToFormat(QImage::Format_RGB32);
    const int width = rgb.width();
    QImage indexed(rgb.size(), QImage::Format_Indexed8);
    QList<QRgb> palette;
    QRgb last = 0;
    uchar lastIndex = 0;
    for (int y = 0; y < rgb.height(); ++y) {
        const auto *from = reinterpret_cast<const QRgb *>(rgb.constScanLine(y));
        uchar *to = indexed.scanLine(y);
        for (int x = 0; x < width; ++x) {
            // Runs of one colour are the rule (the floor, the grid's lines), and a picture has a
            // dozen colours: a short search where the colour changes.
            if (from[x] != last || palette.isEmpty()) {
                const qsizetype found = palette.indexOf(from[x]);
                if (found < 0 && palette.size() == 256)
                    return std::nullopt;
                if (found < 0)
                    palette << from[x];
                lastIndex = uchar(found < 0 ? palette.size() - 1 : found);
                last = from[x];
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
