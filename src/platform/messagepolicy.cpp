/*
 * Keeps the active policies as a chain behind one global pointer and works out the route anew at
 * each call, so a changed route or a newly created application counts from the next message.
 */
#include "platform/messagepolicy.h"

#include <QApplication>

namespace {

// The innermost policy; policies nest like scopes.
MessagePolicy* g_policy = nullptr;

}

MessagePolicy::MessagePolicy(MessageRoute route)
    : m_route(route)
    , m_previous(g_policy)
{
    g_policy = this;
}

MessagePolicy::~MessagePolicy()
{
    g_policy = m_previous;
}

MessageRoute MessagePolicy::FromEnvironment()
{
    return qEnvironmentVariable("KEL_MESSAGES") == QLatin1String("stderr") ? MessageRoute::StandardError
                                                                           : MessageRoute::Window;
}

MessageRoute MessagePolicy::Current()
{
    const MessageRoute route = g_policy ? g_policy->m_route : FromEnvironment();
    // A QCoreApplication that is not a QApplication also fails this cast, since widgets need the
    // latter.
    if (route == MessageRoute::Window && !qobject_cast<QApplication*>(QCoreApplication::instance()))
        return MessageRoute::StandardError;
    return route;
}
