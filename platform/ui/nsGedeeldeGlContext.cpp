// The browser's shared OpenGL context, set aside at the start and made for the first view.
#include "platform/ui/nsGedeeldeGlContext.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QOpenGLContext>
#include <QSurfaceFormat>

// Qt's own setter of the program-wide shared context, which the browser library uses the same way.
QT_BEGIN_NAMESPACE
Q_GUI_EXPORT void qt_gl_set_global_share_context(QOpenGLContext *context);
QT_END_NAMESPACE

namespace {
QOpenGLContext *g_context = nullptr;
bool g_gemaakt = false;

void verwijder() {
    if (QOpenGLContext::globalShareContext() == g_context)
        qt_gl_set_global_share_context(nullptr);
    delete g_context;
    g_context = nullptr;
    g_gemaakt = false;
}

void zetUit() {
    g_context = new QOpenGLContext;
    qt_gl_set_global_share_context(g_context);
    qAddPostRoutine(verwijder);
}
} // namespace

void nsGedeeldeGlContext::stelUit() {
    if (QCoreApplication::instance() || QOpenGLContext::globalShareContext())
        return;
    zetUit();
    // What makes the browser's widgets share with it; with a context in place the application
    // object makes none for it.
    QCoreApplication::setAttribute(Qt::AA_ShareOpenGLContexts);
}

void nsGedeeldeGlContext::maakAan() {
    if (g_gemaakt || !qobject_cast<QGuiApplication *>(QCoreApplication::instance()))
        return;
    if (!g_context && !QOpenGLContext::globalShareContext())
        zetUit();
    if (!g_context || QOpenGLContext::globalShareContext() != g_context)
        return;
    g_gemaakt = true;
    // As the browser library makes it at the start.
    g_context->setScreen(QGuiApplication::primaryScreen());
    g_context->setFormat(QSurfaceFormat::defaultFormat());
    g_context->create();
}
