/*
 * Concrete protocol that keeps the base codec unchanged and returns a fixed text.
 */
#include "krprotocolorvanebase.h"

const QString KrProtocolOrvaneBase::PROT_TYPE = QStringLiteral("KrProtocolOrvaneBase");

KrProtocolOrvaneBase::KrProtocolOrvaneBase() = default;

KrProtocolOrvaneBase::~KrProtocolOrvaneBase() = default;

KrProtocolBase *KrProtocolOrvaneBase::clone()
{
    auto *copy = new KrProtocolOrvaneBase();
    // Only parser state travels; the feature map is not copied.
    copy->assign(this);
    return copy;
}

QString KrProtocolOrvaneBase::getOutputString() const
{
    return QStringLiteral("KrProtocolOrvaneBase");
}
