// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The VELT developers

#include "program_text.h"

#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include <QDir>

#include <csignal>
#include <functional>
#include <sys/file.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

using namespace velt;

// Checks how program text travels between bytes, memory and files. Decoding turns each kind of
// line break into a single LF and reports the encoding it found; encoding writes CR LF and reports
// the encoding it really used, and the round trip joins both through a file on disk. The remaining
// tests look at the file side: permissions, error messages and reasons, a save killed half-way and
// a folder that takes no new files. Some of them fork a child, whose exit status carries the
// verdict back. The declaration here lets an encoding be a column of test data.
Q_DECLARE_METATYPE(velt::TextEncoding)

class TestProgramText : public QObject {
    Q_OBJECT

private slots:
    void decode_data();
    void decode();
    void encode_data();
    void encode();
    void fileRoundTrip_data();
    void fileRoundTrip();
    void saveKeepsThePermissions_data();
    void saveKeepsThePermissions();
    void fileErrors();
    void readReasons_data();
    void readReasons();
    void killedSaveLeavesNothingVisible();
    void savedInPlaceWhereTheFolderRefuses();
};

namespace {

// Hidden files are listed too, as the temporary files of a save have names that begin with a dot.
// The list comes sorted by name, which the comparisons with whole lists rely on.
QStringList entries(const QString &folder)
{
    return QDir(folder).entryList(QDir::Files | QDir::Hidden);
}

// A file that cannot be opened gives a text that no test expects, so a comparison fails instead of
// taking it for an empty file.
QByteArray contents(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("(unreadable)");
}

// Runs work in a child process as a user whom the permissions bind (nobody, when the test runs as
// root); the child's exit status is work's result (0 for success).
int asUnprivilegedUser(const std::function<int()> &work)
{
    const pid_t child = fork();
    if (child == 0) {
        // The group goes first: once the user is no longer root, the process may not change its
        // group. Status 99 tells a failed change apart from the results of work.
        if (geteuid() == 0 && (setgid(65534) != 0 || setuid(65534) != 0))
            _exit(99);
        // The child ends here and never returns into the test, where it would run the remaining
        // checks a second time and remove the temporary folder its parent still uses. _exit also
        // skips the exit handlers and buffered output copied from the parent.
        _exit(work());
    }
    int status = 0;
    waitpid(child, &status, 0);
    // A child ended by a signal has no exit status; -1 lies outside the 0 to 255 a status can be.
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

}  // namespace

void TestProgramText::decode_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("text");
    QTest::addColumn<TextEncoding>("encoding");

    QTest::newRow("CR LF") << QByteArray("A\r\nB") << "A\nB" << TextEncoding::Utf8;
    QTest::newRow("lone LF, final break kept") << QByteArray("A\nB\n") << "A\nB\n" << TextEncoding::Utf8;
    QTest::newRow("lone CR") << QByteArray("A\rB") << "A\nB" << TextEncoding::Utf8;
    // The first CR is a break by itself and the CR LF after it is a second one, hence two LF.
    QTest::newRow("CR before CR LF") << QByteArray("A\r\r\nB") << "A\n\nB" << TextEncoding::Utf8;
    QTest::newRow("empty") << QByteArray() << "" << TextEncoding::Utf8;
    QTest::newRow("UTF-8") << QByteArray("\xC3\xA4 *") << QString::fromUtf8("\xC3\xA4 *")
                           << TextEncoding::Utf8;
    QTest::newRow("UTF-8 with BOM") << QByteArray("\xEF\xBB\xBF*") << "*" << TextEncoding::Utf8WithBom;
    // Only one mark is taken off as the sign of the encoding; the next is kept as the character
    // U+FEFF, or a save would lose it.
    QTest::newRow("a second BOM is text") << QByteArray("\xEF\xBB\xBF\xEF\xBB\xBF*")
                                          << QString(QChar(0xFEFF)) + u'*' << TextEncoding::Utf8WithBom;
    QTest::newRow("a BOM after the first character is text")
        << QByteArray("*\xEF\xBB\xBF") << QStringLiteral("*") + QChar(0xFEFF) << TextEncoding::Utf8;
    // E4 opens a three-byte sequence in UTF-8, but only one fitting byte follows before the CR, so
    // the bytes are no UTF-8 and are read as Windows-1252.
    QTest::newRow("Windows-1252") << QByteArray("\xE4\x80\r\n*")
                                  << QString::fromUtf8("\xC3\xA4\xE2\x82\xAC\n*")
                                  << TextEncoding::Windows1252;
    // The length is given because the bytes contain NULs, at which a QByteArray made from a plain
    // literal would stop. The literal is split after FE, since the letter F would otherwise be
    // read as another digit of the hex escape.
    QTest::newRow("UTF-16 little-endian, as Notepad's Unicode")
        << QByteArray("\xFF\xFE"
                      "F\0 \0\xE4\0\r\0\n\0*\0",
                      14)
        << QString::fromUtf8("F \xC3\xA4\n*") << TextEncoding::Utf16LittleEndian;
    QTest::newRow("UTF-16 big-endian")
        << QByteArray("\xFE\xFF\0F\0\r\0*", 8) << "F\n*" << TextEncoding::Utf16BigEndian;
    // Three bytes cannot be made of 16-bit units, so FF FE is taken here as two letters and not as
    // a byte order mark.
    QTest::newRow("an odd length after FF FE is Windows-1252")
        << QByteArray("\xFF\xFE*") << QString::fromUtf8("\xC3\xBF\xC3\xBE*") << TextEncoding::Windows1252;
}

void TestProgramText::decode()
{
    QFETCH(QByteArray, bytes);
    QFETCH(QString, text);
    QFETCH(TextEncoding, encoding);

    const ProgramText program = DecodeProgramText(bytes);
    QCOMPARE(program.text, text);
    QCOMPARE(program.encoding, encoding);
}

void TestProgramText::encode_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<TextEncoding>("encoding");
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<TextEncoding>("used");

    QTest::newRow("breaks become CR LF, none added")
        << "A\nB" << TextEncoding::Windows1252 << QByteArray("A\r\nB") << TextEncoding::Windows1252;
    // The CR already there must not be doubled into CR CR LF, which would read back as two breaks.
    QTest::newRow("CR LF in the text stays one break")
        << "A\r\nB\n"
        << TextEncoding::Utf8 << QByteArray("A\r\nB\r\n") << TextEncoding::Utf8;
    QTest::newRow("empty") << "" << TextEncoding::Windows1252 << QByteArray() << TextEncoding::Windows1252;
    QTest::newRow("Windows-1252 letters")
        << QString::fromUtf8("\xC3\xA4\xE2\x82\xAC") << TextEncoding::Windows1252 << QByteArray("\xE4\x80")
        << TextEncoding::Windows1252;
    // The character has no byte in Windows-1252. The whole text then goes out as UTF-8 without a
    // mark, and the last column expects the caller to be told.
    QTest::newRow("outside Windows-1252 falls back to UTF-8")
        << QString::fromUtf8("\xE4\xB8\xAD") << TextEncoding::Windows1252 << QByteArray("\xE4\xB8\xAD")
        << TextEncoding::Utf8;
    // In Windows-1252 the first two letters would be the bytes FE FF, the same as the mark of
    // UTF-16 big-endian.
    QTest::newRow("what would read back as UTF-16 goes as UTF-8")
        << QString::fromUtf8("\xC3\xBE\xC3\xBF*") << TextEncoding::Windows1252
        << QByteArray("\xC3\xBE\xC3\xBF*") << TextEncoding::Utf8;
    QTest::newRow("BOM kept") << "*" << TextEncoding::Utf8WithBom << QByteArray("\xEF\xBB\xBF*")
                              << TextEncoding::Utf8WithBom;
}

void TestProgramText::encode()
{
    QFETCH(QString, text);
    QFETCH(TextEncoding, encoding);
    QFETCH(QByteArray, bytes);
    QFETCH(TextEncoding, used);

    // Starts as the encoding asked for, so a row without a fallback holds whether or not the call
    // writes to it.
    TextEncoding encodingUsed = encoding;
    QCOMPARE(EncodeProgramText(text, encoding, &encodingUsed), bytes);
    QCOMPARE(encodingUsed, used);
}

// A file whose breaks are all CR LF comes back byte for byte after Open and Save.
void TestProgramText::fileRoundTrip_data()
{
    QTest::addColumn<QByteArray>("bytes");

    QTest::newRow("ASCII, final break") << QByteArray("REPEAT 4 [ FORWARD 10 ]\r\n*\r\n");
    QTest::newRow("no final break") << QByteArray("FORWARD 10\r\n*");
    QTest::newRow("empty") << QByteArray();
    QTest::newRow("Windows-1252") << QByteArray("/ Stra\xDF"
                                                "e \x80\r\n*");
    // Windows-1252 assigns no character to these five bytes, yet they have to survive the way
    // through a QString and back.
    QTest::newRow("Windows-1252 unassigned bytes") << QByteArray("/ \x81\x8D\x8F\x90\x9D\r\n*");
    QTest::newRow("UTF-8") << QByteArray("/ Stra\xC3\x9F"
                                         "e\r\n*");
    QTest::newRow("UTF-8 with BOM") << QByteArray("\xEF\xBB\xBF/ \xC3\xA4\r\n*");
    QTest::newRow("UTF-8 with two BOMs") << QByteArray("\xEF\xBB\xBF\xEF\xBB\xBF"
                                                       "FORWARD 10 *");
    // E4 before a blank is not valid UTF-8, so the three bytes in front are no mark here and must
    // come back as part of the text.
    QTest::newRow("Windows-1252 after what looks like a BOM") << QByteArray("\xEF\xBB\xBF\xE4 *");
    QTest::newRow("UTF-16 little-endian") << QByteArray("\xFF\xFE/\0 \0\xE4\0\r\0\n\0*\0", 14);
    QTest::newRow("UTF-16 big-endian") << QByteArray("\xFE\xFF\0/\0\r\0\n\0*", 10);
}

void TestProgramText::fileRoundTrip()
{
    QFETCH(QByteArray, bytes);

    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString path = dir.filePath(QStringLiteral("program.vlt"));
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(bytes);
    file.close();

    QString error;
    const std::optional<ProgramText> program = ReadProgramFile(path, &error);
    QVERIFY2(program, qPrintable(error));
    // In memory only LF separates lines, so the CR LF in the result can only come from the save.
    QVERIFY(!program->text.contains(u'\r'));
    QVERIFY(WriteProgramFile(path, program->text, program->encoding, &error));
    // The file was closed before the save, so this opens it by name again and sees the new
    // contents even if the save put another file in its place.
    QVERIFY(file.open(QIODevice::ReadOnly));
    QCOMPARE(file.readAll(), bytes);
}

// A save gives the new file the old one's permissions; a new file gets what the umask leaves of
// read and write for all.
void TestProgramText::saveKeepsThePermissions_data()
{
    QTest::addColumn<int>("before");  // the file's mode bits, -1 for no file
    QTest::addColumn<int>("after");

    // The mask can only be read by setting another one, so it is put back at once. With a mask of
    // 022 a new file is expected to have 0644.
    const mode_t mask = umask(0);
    umask(mask);
    QTest::newRow("the owner's alone") << 0600 << 0600;
    QTest::newRow("executable by all") << 0755 << 0755;
    QTest::newRow("read-only for the group, with the setgid bit") << 02640 << 02640;
    QTest::newRow("a new file") << -1 << int(0666 & ~mask);
}

void TestProgramText::saveKeepsThePermissions()
{
    QFETCH(int, before);
    QFETCH(int, after);
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QByteArray path = QFile::encodeName(dir.filePath(QStringLiteral("program.vlt")));
    // With -1 nothing is written beforehand, so the save below has to create the file.
    if (before >= 0) {
        QVERIFY(
            WriteProgramFile(QFile::decodeName(path), QStringLiteral("FORWARD 10 *"), TextEncoding::Utf8));
        // Set after the first save, as the mode that save gives a new file depends on the umask.
        QCOMPARE(chmod(path.constData(), mode_t(before)), 0);
    }
    QVERIFY(WriteProgramFile(QFile::decodeName(path), QStringLiteral("RIGHT 90 *"), TextEncoding::Utf8));
    struct stat saved { };
    QCOMPARE(stat(path.constData(), &saved), 0);
    // Keeps the permission bits with setuid, setgid and sticky and drops the file type: 0100600
    // becomes 0600.
    QCOMPARE(int(saved.st_mode & 07777), after);
    QCOMPARE(contents(QFile::decodeName(path)), QByteArray("RIGHT 90 *"));
}

void TestProgramText::fileErrors()
{
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString missing = dir.filePath(QStringLiteral("missing.vlt"));
    QString error;
    QVERIFY(!ReadProgramFile(missing, &error));
    QCOMPARE(error, QStringLiteral("Cannot open file ") + missing);

    // A pipe or a device is refused at once instead of being read for ever.
    const QString pipe = dir.filePath(QStringLiteral("pipe.vlt"));
    // Opening a pipe for reading normally waits for a writer. None ever comes here, so a reader
    // that simply opened it would hang the test.
    QCOMPARE(mkfifo(QFile::encodeName(pipe).constData(), 0600), 0);
    for (const QString &endless : {pipe, QStringLiteral("/dev/zero")}) {
        QVERIFY(!ReadProgramFile(endless, &error));
        QCOMPARE(error, QStringLiteral("Cannot open file ") + endless);
    }

    // The folders on the way do not exist, and a save is expected to fail rather than make them.
    const QString noFolder = dir.filePath(QStringLiteral("no/such/folder.vlt"));
    QVERIFY(!WriteProgramFile(noFolder, QStringLiteral("*"), TextEncoding::Windows1252, &error));
    QCOMPARE(error, QStringLiteral("Cannot create file ") + noFolder);
}

// "Cannot open file" goes with the reason the platform gives.
void TestProgramText::readReasons_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("reason");

    QTest::newRow("missing") << "missing.vlt"
                             << "No such file or directory";
    QTest::newRow("a folder") << "folder.vlt"
                              << "Is a directory";
    QTest::newRow("a pipe") << "pipe.vlt"
                            << "Not a file but a pipe or a device";
    QTest::newRow("a device") << "/dev/zero"
                              << "Not a file but a pipe or a device";
    QTest::newRow("no permission") << "secret.vlt"
                                   << "Permission denied";
}

void TestProgramText::readReasons()
{
    QFETCH(QString, name);
    QFETCH(QString, reason);
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    // QTemporaryDir makes a folder for its owner alone. Others are let in so that the child is
    // refused by the file itself and not already by the folder.
    QVERIFY(QFile::setPermissions(dir.path(),
                                  QFile::permissions(dir.path()) | QFile::ExeOther | QFile::ReadOther));
    QVERIFY(QDir(dir.path()).mkdir(QStringLiteral("folder.vlt")));
    QCOMPARE(mkfifo(QFile::encodeName(dir.filePath(QStringLiteral("pipe.vlt"))).constData(), 0600), 0);
    QFile secret(dir.filePath(QStringLiteral("secret.vlt")));
    QVERIFY(secret.open(QIODevice::WriteOnly));
    secret.close();
    // Not even the owner may read it, so the row also holds when the test does not run as root and
    // the child keeps its user.
    QVERIFY(secret.setPermissions(QFile::WriteOwner));
    const QString path = name.startsWith(u'/') ? name : dir.filePath(name);

    if (name == QLatin1String("secret.vlt")) {
        // The reason is the child's to find: root may read anything.
        QCOMPARE(asUnprivilegedUser([&] {
                     QString error, why;
                     // Only the exit status comes back from the child, so both conditions are
                     // folded into it: 0 when the read failed and gave the expected reason.
                     return !ReadProgramFile(path, &error, &why) && why == reason ? 0 : 1;
                 }),
                 0);
        return;
    }
    QString error;
    QString why;
    QVERIFY(!ReadProgramFile(path, &error, &why));
    QCOMPARE(error, QStringLiteral("Cannot open file ") + path);
    QCOMPARE(why, reason);
}

// A save killed at any moment leaves the program file as it was, and what it leaves beside it is
// hidden and cleared by the next save; a temporary file that another save is still writing (it
// holds a lock on it) stays.
void TestProgramText::killedSaveLeavesNothingVisible()
{
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString path = dir.filePath(QStringLiteral("program.vlt"));
    const QByteArray old = "FORWARD 10 *";
    QVERIFY(WriteProgramFile(path, QString::fromLatin1(old), TextEncoding::Utf8));
    const QString big = QStringLiteral("FORWARD 10\n").repeated(2'000'000);

    // Killed the moment its temporary file shows, while the 22 MB are still going in; a loaded
    // machine may let a save finish before it is seen, so it goes again.
    QStringList left;
    for (int attempt = 0; attempt < 100 && left.isEmpty(); ++attempt) {
        const pid_t child = fork();
        if (child == 0) {
            WriteProgramFile(path, big, TextEncoding::Utf8);
            _exit(0);
        }
        bool running = true;
        // Until the save's temporary file appears, program.vlt is the only entry. waitpid with
        // WNOHANG returns 0 while the child runs; once it has ended, the same call reaps it and
        // running becomes false.
        while (running && entries(dir.path()).size() == 1)
            running = waitpid(child, nullptr, WNOHANG) == 0;
        // Still running means that the loop stopped at a second entry. The wait after the kill
        // makes sure that the child is gone before the folder is looked at.
        if (running) {
            kill(child, SIGKILL);
            waitpid(child, nullptr, 0);
        }
        // Either the old text or the whole new one, never a part. Each line has 11 characters and
        // gets a CR on disk, so 22,000,000 characters make 24,000,000 bytes.
        QVERIFY(contents(path) == old || contents(path).size() == big.size() * 12 / 11);
        // The save finished before the kill, so the old text is put back and the next attempt
        // starts from the same state.
        if (contents(path) != old)
            QVERIFY(WriteProgramFile(path, QString::fromLatin1(old), TextEncoding::Utf8));
        left = entries(dir.path());
        left.removeOne(QStringLiteral("program.vlt"));
    }
    // Without a leftover the checks below would pass without having tested anything.
    QVERIFY2(!left.isEmpty(), "no save was killed half-way");
    for (const QString &leftover : left)
        QVERIFY2(leftover.startsWith(QStringLiteral(".program.vlt.")), qPrintable(leftover));

    // One more: being written by a save that is still running.
    const QString busy = dir.filePath(QStringLiteral(".program.vlt.Busy01"));
    QFile busyFile(busy);
    QVERIFY(busyFile.open(QIODevice::WriteOnly));
    // The lock belongs to this open file and not to the process, so a save in the same process
    // still finds it taken. It holds until busyFile is closed at the end of the test.
    QCOMPARE(flock(busyFile.handle(), LOCK_EX), 0);
    QVERIFY(WriteProgramFile(path, QStringLiteral("RIGHT 5 *"), TextEncoding::Utf8));
    QCOMPARE(contents(path), QByteArray("RIGHT 5 *"));
    // The leftover of the killed save is gone, while the locked file is still there.
    QCOMPARE(entries(dir.path()), QStringList({".program.vlt.Busy01", "program.vlt"}));
}

// A file that may be written in a folder that may not (no temporary file beside it): written in
// place, and the caller is told so.
void TestProgramText::savedInPlaceWhereTheFolderRefuses()
{
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString path = dir.filePath(QStringLiteral("program.vlt"));
    QVERIFY(WriteProgramFile(path, QStringLiteral("FORWARD 10 *"), TextEncoding::Utf8));
    // The child may run as another user, so others get the right to write the file, while below
    // nobody but root may add files to the folder.
    QVERIFY(QFile::setPermissions(path, QFile::ReadOwner | QFile::WriteOwner | QFile::ReadOther
                                            | QFile::WriteOther));
    QVERIFY(QFile::setPermissions(dir.path(),
                                  QFile::ReadOwner | QFile::ExeOwner | QFile::ReadOther | QFile::ExeOther));

    const QString text = QStringLiteral("REPEAT 4 [ FORWARD 10 RIGHT 90 ]\n*");
    const int status = asUnprivilegedUser([&] {
        FileSave save;
        QString error;
        if (!WriteProgramFile(path, text, TextEncoding::Utf8, &error, nullptr, &save))
            return 1;
        // 1 means that the save failed, 2 that it worked but did not report writing in place.
        return save.inPlace ? 0 : 2;
    });
    // Comes before the checks, because a failed one leaves the test at once and the temporary
    // folder could then not be emptied.
    QVERIFY(QFile::setPermissions(dir.path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner));
    QCOMPARE(status, 0);
    QCOMPARE(contents(path), QByteArray("REPEAT 4 [ FORWARD 10 RIGHT 90 ]\r\n*"));
    QCOMPARE(entries(dir.path()), QStringList({"program.vlt"}));

    // Shorter than before: the rest of the old text is cut off.
    QVERIFY(QFile::setPermissions(dir.path(),
                                  QFile::ReadOwner | QFile::ExeOwner | QFile::ReadOther | QFile::ExeOther));
    // The file shrinks from 35 bytes to 1; without the cut, 34 bytes of the old program would
    // still follow the star.
    QCOMPARE(asUnprivilegedUser(
                 [&] { return WriteProgramFile(path, QStringLiteral("*"), TextEncoding::Utf8) ? 0 : 1; }),
             0);
    QVERIFY(QFile::setPermissions(dir.path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner));
    QCOMPARE(contents(path), QByteArray("*"));
}

QTEST_APPLESS_MAIN(TestProgramText)
#include "tst_program_text.moc"
