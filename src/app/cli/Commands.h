#pragma once

// The subcommands of `cartolo`. Each lives in its own file under cli/ and is
// listed in the table in main.cpp; adding one takes a function and a row.

#include <QStringList>
#include <QTextStream>

namespace cartolo::cli {

// Exit statuses shared by all commands.
enum Status { Ok = 0, Failed = 1, UsageError = 2 };

struct Command {
    const char *name;
    const char *usage;   // arguments after the name, as shown in the help
    const char *summary; // one line for the help
    // `args` are the arguments after the command's name.
    int (*run)(const QStringList &args, QTextStream &out, QTextStream &err);
};

// The arguments after the program's name; file names keep their bytes
// (sources/LocalFiles.h), where QCoreApplication::arguments() loses them.
QStringList arguments(int argc, char **argv);

int runInfo(const QStringList &args, QTextStream &out, QTextStream &err);
int runLayout(const QStringList &args, QTextStream &out, QTextStream &err);
int runExport(const QStringList &args, QTextStream &out, QTextStream &err);
int runPrint(const QStringList &args, QTextStream &out, QTextStream &err);

} // namespace cartolo::cli
