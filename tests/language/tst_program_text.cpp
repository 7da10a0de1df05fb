#include "program_text.h"

#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include <sys/stat.h>

using namespace velt;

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
    void fileErrors();
};

void TestProgramText::decode_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("text");
    QTest::addColumn<TextEncoding>("encoding");

    QTest::newRow("CR LF") << QByteArray("A\r\nB") << "A\nB" << TextEncoding::Utf8;
    QTest::newRow("lone LF, final break kept") << QByteArray("A\nB\n") << "A\nB\n" << TextEncoding::Utf8;
    QTest::newRow("lone CR") << QByteArray("A\rB") << "A\nB" << TextEncoding::Utf8;
    QTest::newRow("CR before CR LF") << QByteArray("A\r\r\nB") << "A\n\nB" << TextEncoding::Utf8;
    QTest::newRow("empty") << QByteArray() << "" << TextEncoding::Utf8;
    QTest::newRow("UTF-8") << QByteArray("\xC3\xA4 *") << QString::fromUtf8("\xC3\xA4 *")
                           << TextEncoding::Utf8;
    QTest::newRow("UTF-8 with BOM") << QByteArray("\xEF\xBB\xBF*") << "*" << TextEncoding::Utf8WithBom;
    QTest::newRow("Windows-1252") << QByteArray("\xE4\x80\r\n*")
                                  << QString::fromUtf8("\xC3\xA4\xE2\x82\xAC\n*")
                                  << TextEncoding::Windows1252;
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

    QTest::newRow("breaks become CR LF, none added") << "A\nB" << TextEncoding::Windows1252
                                                     << QByteArray("A\r\nB") << TextEncoding::Windows1252;
    QTest::newRow("CR LF in the text stays one break") << "A\r\nB\n" << TextEncoding::Utf8
                                                       << QByteArray("A\r\nB\r\n") << TextEncoding::Utf8;
    QTest::newRow("empty") << "" << TextEncoding::Windows1252 << QByteArray() << TextEncoding::Windows1252;
    QTest::newRow("Windows-1252 letters") << QString::fromUtf8("\xC3\xA4\xE2\x82\xAC")
                                          << TextEncoding::Windows1252 << QByteArray("\xE4\x80")
                                          << TextEncoding::Windows1252;
    QTest::newRow("outside Windows-1252 falls back to UTF-8")
        << QString::fromUtf8("\xE4\xB8\xAD") << TextEncoding::Windows1252
        << QByteArray("\xE4\xB8\xAD") << TextEncoding::Utf8;
    QTest::newRow("BOM kept") << "*" << TextEncoding::Utf8WithBom << QByteArray("\xEF\xBB\xBF*")
                              << TextEncoding::Utf8WithBom;
}

void TestProgramText::encode()
{
    QFETCH(QString, text);
    QFETCH(TextEncoding, encoding);
    QFETCH(QByteArray, bytes);
    QFETCH(TextEncoding, used);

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
    QTest::newRow("Windows-1252") << QByteArray("/ Stra\xDF" "e \x80\r\n*");
    QTest::newRow("Windows-1252 unassigned bytes") << QByteArray("/ \x81\x8D\x8F\x90\x9D\r\n*");
    QTest::newRow("UTF-8") << QByteArray("/ Stra\xC3\x9F" "e\r\n*");
    QTest::newRow("UTF-8 with BOM") << QByteArray("\xEF\xBB\xBF/ \xC3\xA4\r\n*");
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
    QVERIFY(!program->text.contains(u'\r'));
    QVERIFY(WriteProgramFile(path, program->text, program->encoding, &error));
    QVERIFY(file.open(QIODevice::ReadOnly));
    QCOMPARE(file.readAll(), bytes);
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
    QCOMPARE(mkfifo(QFile::encodeName(pipe).constData(), 0600), 0);
    for (const QString &endless : {pipe, QStringLiteral("/dev/zero")}) {
        QVERIFY(!ReadProgramFile(endless, &error));
        QCOMPARE(error, QStringLiteral("Cannot open file ") + endless);
    }

    const QString noFolder = dir.filePath(QStringLiteral("no/such/folder.vlt"));
    QVERIFY(!WriteProgramFile(noFolder, QStringLiteral("*"), TextEncoding::Windows1252, &error));
    QCOMPARE(error, QStringLiteral("Cannot create file ") + noFolder);
}

QTEST_APPLESS_MAIN(TestProgramText)
#include "tst_program_text.moc"
