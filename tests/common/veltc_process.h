// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The VELT developers

#pragma once

// Runs the built veltc as a teacher would from a shell, and collects what it printed.

#include <QDir>
#include <QFile>
#include <QList>
#include <QProcess>
#include <QProcessEnvironment>
#include <QStringList>
#include <QTemporaryDir>

#include <functional>

struct VeltcRun {
    int exitCode = -1;  // -1 when veltc crashed or did not finish in time
    QString out;
    QString err;
};

// Writes each file's bytes into folder; false when any cannot be written whole.
inline bool WriteFiles(const QString &folder, const QList<std::pair<QString, QByteArray>> &files)
{
    for (const auto &[name, bytes] : files) {
        QFile file(QDir(folder).filePath(name));
        if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size())
            return false;
    }
    return true;
}

// env is veltc's whole environment; a runtime folder of its own is added unless env names one or
// withoutRuntimeDir asks for none (veltc must then be as quiet as with one). childSetup, when
// given, runs in the child before veltc starts (a file size limit, another user). veltc reads
// input on its standard input, which then ends, as a pipe from a shell does.
inline VeltcRun RunVeltc(const QStringList &args, const QString &workingDirectory,
                         QProcessEnvironment env = QProcessEnvironment::systemEnvironment(),
                         const std::function<void()> &childSetup = {}, bool withoutRuntimeDir = false,
                         const QByteArray &input = {})
{
    QTemporaryDir runtimeDir;
    if (withoutRuntimeDir)
        env.remove(QStringLiteral("XDG_RUNTIME_DIR"));
    else if (!env.contains(QStringLiteral("XDG_RUNTIME_DIR")))
        env.insert(QStringLiteral("XDG_RUNTIME_DIR"), runtimeDir.path());
    QProcess veltc;
    veltc.setProcessEnvironment(env);
    veltc.setWorkingDirectory(workingDirectory);
    if (childSetup)
        veltc.setChildProcessModifier(childSetup);
    veltc.start(qEnvironmentVariable("VELT_BINARY_DIR") + QStringLiteral("/veltc/veltc"), args);
    veltc.write(input);
    veltc.closeWriteChannel();
    VeltcRun run;
    if (!veltc.waitForFinished(120000) || veltc.exitStatus() != QProcess::NormalExit)
        return run;
    run.exitCode = veltc.exitCode();
    run.out = QString::fromUtf8(veltc.readAllStandardOutput());
    run.err = QString::fromUtf8(veltc.readAllStandardError());
    return run;
}

// A folder of its own for a test's program files, where veltc runs as a teacher runs it in the
// folder of the files; removed with the fixture.
class VeltcFolder {
public:
    bool isValid() const { return dir_.isValid(); }
    QString path() const { return dir_.path(); }
    QString filePath(const QString &name) const { return dir_.filePath(name); }
    // False when the folder could not be made or a file could not be written whole.
    bool write(const QList<std::pair<QString, QByteArray>> &files) const
    {
        return dir_.isValid() && WriteFiles(dir_.path(), files);
    }
    VeltcRun run(const QStringList &args, QProcessEnvironment env = QProcessEnvironment::systemEnvironment(),
                 const std::function<void()> &childSetup = {}, bool withoutRuntimeDir = false,
                 const QByteArray &input = {}) const
    {
        return RunVeltc(args, dir_.path(), std::move(env), childSetup, withoutRuntimeDir, input);
    }
    // veltc with input on its standard input.
    VeltcRun runWithInput(const QStringList &args, const QByteArray &input) const
    {
        return run(args, QProcessEnvironment::systemEnvironment(), {}, false, input);
    }

private:
    QTemporaryDir dir_;
};
