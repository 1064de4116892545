// Every test program first checks that the locale it was started in is real: where the C library
// lacks it, setlocale fails and stays in "C" while Qt still formats in that locale, so a test
// would pass under a locale that no user of it has.
#include <QCoreApplication>
#include <QLocale>

#include <clocale>
#include <cstdio>
#include <cstdlib>

namespace {

QByteArray nomeDoLocal()
{
    for (const char *variavel : {"LC_ALL", "LC_NUMERIC", "LANG"}) {
        if (QByteArray nome = qgetenv(variavel); !nome.isEmpty())
            return nome;
    }
    return QByteArrayLiteral("C");
}

void falhar(const QByteArray &nome, const char *porque)
{
    std::fprintf(stderr,
                 "FAIL: the locale %s %s.\n"
                 "Generate it with ./setup.sh test (as root or through sudo), or by hand:\n"
                 "    sudo localedef -i %s -c -f UTF-8 %s\n",
                 nome.constData(), porque, nome.split('.').front().constData(), nome.constData());
    std::exit(1);
}

void exigirLocalReal()
{
    const QByteArray nome = nomeDoLocal();
    if (!std::setlocale(LC_ALL, ""))
        falhar(nome, "is not installed in the C library");
    if (QString::fromLatin1(std::localeconv()->decimal_point) != QLocale::system().decimalPoint())
        falhar(nome, "gives the C library another decimal separator than Qt's");
}

} // namespace

Q_COREAPP_STARTUP_FUNCTION(exigirLocalReal)
