/*
 * Turns argv into strings with files::decodeName, starting at 1 to skip the program's name.
 */
#include "app/cli/Commands.h"

#include "sources/LocalFiles.h"

namespace cartolo::cli {

QStringList arguments(int argc, char **argv)
{
    QStringList args;
    for (int i = 1; i < argc; ++i)
        args << files::decodeName(QByteArray(argv[i]));
    return args;
}

} // namespace cartolo::cli
