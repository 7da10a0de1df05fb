// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The VELT developers

#pragma once

#include <QImage>
#include <QString>

namespace veltc {

// The picture as a PNG in base64, for a data: address. Every pixel keeps its colour (the
// preview's few colours make an 8-bit palette whenever they fit in one), compressed at zlib's
// fastest level: a class of 3,000 pictures is encoded in well under a second, each a few KB.
QString ReportPicture(const QImage &image);

}  // namespace veltc
