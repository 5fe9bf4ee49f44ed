/*
 * Opens the detail screen for one enemy, creating the view before giving it its kind.
 */
#include "game/screens/menu/EnemyDetailScreenFactory.h"

namespace Project {

EnemyDetailScreenView* EnemyDetailScreenFactory::Instantiate(EnemyKind enemyKind) {
    EnemyDetailScreenView* view = EnemyDetailScreenView::Create();
    view->SetContext(enemyKind);
    return view;
}

}  // namespace Project
