#include "services/GameSharedService.h"

GameSharedService* GameSharedService::getGameInstance() {
    static GameSharedService* instance = new GameSharedService();
    return instance;
}
