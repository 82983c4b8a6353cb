/*
 * Keeps one replaceable runner in a function-local static; ShowModal calls it when set and
 * otherwise runs the dialog's own exec.
 */
#include "ModalRunner.h"

#include <QDialog>

#include <utility>

namespace {
ModalRunner& runner()
{
    static ModalRunner instance;
    return instance;
}
}

int ShowModal(QDialog& dialog)
{
    if (runner())
        return runner()(dialog);
    return dialog.exec();
}

void SetModalRunner(ModalRunner r)
{
    runner() = std::move(r);
}
