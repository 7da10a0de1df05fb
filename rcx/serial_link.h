#pragma once

#include "serial_device.h"

#include <QByteArray>
#include <QString>

#include <cstdint>
#include <optional>

namespace velt::rcx {

// One message at a time to the brick and its reply, over one device: framing, the toggle bit,
// echo, timeouts and retries. Waits only as long as the bytes on the wire need plus a margin that
// follows how quickly the brick has been answering, so a lost reply costs a fraction of a second
// and never hangs the link.
class SerialLink {
public:
    static constexpr int MaxAttempts = 4;

    explicit SerialLink(QString path);

    // Opens the device unless it is open and healthy. True when the link can be used.
    bool open();
    bool isUsable() const;
    QString errorString() const { return device_.errorString(); }

    enum class Outcome { Answered, NoReply, DeviceFailed };
    struct Result {
        Outcome outcome = Outcome::NoReply;
        QByteArray data;   // the reply after the opcode's complement
        int attempts = 0;  // how often the message went out
        bool answered() const { return outcome == Outcome::Answered; }
    };

    // Sends message (a direct command: opcode, then its arguments) and waits for its reply. The
    // opcode's toggle bit is flipped when it equals the opcode sent last; a retry after a lost
    // reply goes out byte for byte the same.
    Result exchange(const QByteArray &message);

    // Retries since the link was made, for benchmarks and diagnostics.
    int retries() const { return retries_; }

private:
    std::optional<QByteArray> findReply(const QByteArray &received, const QByteArray &sent, int replyDataBytes) const;
    double marginMs(int attempt) const;
    void noteAnswerTime(double excessMs);

    QString path_;
    SerialDevice device_;
    std::optional<std::uint8_t> lastOpcode_;
    double excessMs_;  // smoothed time the brick took beyond the bytes' wire time
    int retries_ = 0;
};

}  // namespace velt::rcx
