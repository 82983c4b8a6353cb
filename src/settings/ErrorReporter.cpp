#include "ErrorReporter.h"

#include <QTextStream>

#include <utility>

namespace {
ErrorPresenter& presenter()
{
    static ErrorPresenter instance;
    return instance;
}
}

void SetErrorPresenter(ErrorPresenter p)
{
    presenter() = std::move(p);
}

void ShowError(const QString& text)
{
    if (presenter()) {
        presenter()(text);
        return;
    }
    QTextStream(stderr) << text << Qt::endl;
}
