#include "command_receiver.h"

#include "commands.h"

namespace velt::brick {

namespace {
const QByteArray Header = QByteArray::fromHex("55ff00");
// Longer than any request (a transfer block of a whole piece), so that noise cannot hold the
// receiver for ever.
constexpr int MaxPayloadBytes = 8 * 1024;
}  // namespace

CommandReceiver::Parse CommandReceiver::parseAtStart(QByteArray *payload, int *frameEnd) const
{
    payload->clear();
    unsigned sum = 0;
    for (int i = Header.size();; i += 2) {
        if (i + 1 >= buffer_.size())
            return Parse::Incomplete;
        const auto b = static_cast<unsigned char>(buffer_[i]);
        if ((b ^ static_cast<unsigned char>(buffer_[i + 1])) != 0xFF)
            return Parse::Invalid;
        if (!payload->isEmpty()) {
            const int length = rcx::directCommandLength(*payload);
            const bool atChecksum = length > 0 ? payload->size() == length : length < 0 && b == (sum & 0xFF);
            if (atChecksum) {
                if (b != (sum & 0xFF))
                    return Parse::Invalid;
                *frameEnd = i + 2;
                return Parse::Complete;
            }
        }
        if (payload->size() >= MaxPayloadBytes)
            return Parse::Invalid;
        payload->append(char(b));
        sum += b;
    }
}

QList<QByteArray> CommandReceiver::feed(const QByteArray &bytes)
{
    buffer_.append(bytes);
    QList<QByteArray> commands;
    for (;;) {
        const int start = buffer_.indexOf(Header);
        if (start < 0) {
            // Keep what could be the beginning of a header.
            buffer_ = buffer_.right(Header.size() - 1);
            return commands;
        }
        buffer_.remove(0, start);
        QByteArray payload;
        int end = 0;
        switch (parseAtStart(&payload, &end)) {
        case Parse::Incomplete:
            // Wait for the rest. A frame that lost bytes proves invalid once the bytes of the
            // sender's next frame arrive, and the search starts again there.
            return commands;
        case Parse::Invalid:
            buffer_.remove(0, 1);
            break;
        case Parse::Complete:
            commands << payload;
            buffer_.remove(0, end);
            break;
        }
    }
}

}  // namespace velt::brick
