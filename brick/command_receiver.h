#pragma once

// The brick's side of the wire: cuts the bytes it hears into request frames
// (55 FF 00, payload bytes each followed by its complement, sum and its complement).

#include <QByteArray>
#include <QList>

namespace velt::brick {

class CommandReceiver {
public:
    // Adds bytes as they arrive and returns the payloads of the valid frames now complete.
    // Damaged frames are dropped; a frame cut short waits for the rest.
    QList<QByteArray> feed(const QByteArray &bytes);
    void clear() { buffer_.clear(); }

private:
    enum class Parse { Incomplete, Invalid, Complete };
    Parse parseAtStart(QByteArray *payload, int *frameEnd) const;

    QByteArray buffer_;
};

}  // namespace velt::brick
